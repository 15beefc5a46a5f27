// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print dialog, with a preview, behind one plain function, built
// as a module of its own that the program loads when it first prints (see
// Printing.h).
#include "export/PrintJob.h"

#include <QLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace {

// Qt opens the preview at two thirds of the screen, where on a small screen
// the toolbar no longer fits and its print button hides behind its "»".
// Wide enough for the whole toolbar, and as tall as leaves the window's frame
// room on the screen, for a larger page.
void SizeToShowTheWholeToolbar(QPrintPreviewDialog& preview)
{
    const auto* toolbar = preview.findChild<QToolBar*>();
    if (toolbar == nullptr || preview.layout() == nullptr)
        return;
    const QMargins margins = preview.layout()->contentsMargins();
    const QRect room = preview.screen()->availableGeometry();
    constexpr int FrameAllowance = 40;
    const int width = std::min(room.width() - FrameAllowance / 2,
                               std::max(preview.width(), toolbar->sizeHint().width() + margins.left() + margins.right()));
    const int height = std::max(preview.height(), room.height() - FrameAllowance);
    preview.resize(width, height);
}

}  // namespace

extern "C" Q_DECL_EXPORT void NodaliaPrintWithPreview(QWidget* parent, const TPrintJob* job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job->Title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    SizeToShowTheWholeToolbar(preview);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [job](QPrinter* target) {
        QPainter painter(target);
        job->Paint(painter, *target);
    });
    preview.exec();
}
