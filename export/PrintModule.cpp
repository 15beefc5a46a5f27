// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print dialog, with a preview, as a module of its own, which the
// program loads when it first prints (see Printing.h).
#include "export/PrintModule.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QtPlugin>

namespace {

class TPrintDialog : public QObject, public TPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NodaliaPrintModuleIid)
    Q_INTERFACES(TPrintModule)

public:
    void PrintWithPreview(QWidget* parent, const TPrintJob& job) const override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(job.Title);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPrintPreviewDialog preview(&printer, parent);
        preview.setObjectName(QStringLiteral("PrintPreview"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&job](QPrinter* target) {
            QPainter painter(target);
            job.Paint(painter, *target);
        });
        preview.exec();
    }
};

}  // namespace

#include "PrintModule.moc"
