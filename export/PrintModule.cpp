// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print dialog, with a preview, behind one plain function, built
// as a module of its own that the program loads when it first prints (see
// Printing.h).
#include "export/PrintJob.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void NodaliaPrintWithPreview(QWidget* parent, const TPrintJob* job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job->Title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [job](QPrinter* target) {
        QPainter painter(target);
        job->Paint(painter, *target);
    });
    preview.exec();
}
