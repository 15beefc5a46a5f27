// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog opens over the main window.
#pragma once

class QWidget;

// Moves dialog so that its frame is centred over main's. A dialog never shown
// yet has no frame of its own, so it is taken to get one like main's.
void CenterOver(QWidget& dialog, const QWidget& main);
