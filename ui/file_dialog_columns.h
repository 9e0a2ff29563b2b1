#pragma once

class QFileDialog;

namespace varnholt {

// The file dialog's detail columns made wide enough for what they hold ("144 bytes", "vhl
// File", the date), as the files come in, and the dialog wide enough for them and a name.
void fitFileColumns(QFileDialog& dialog);

}  // namespace varnholt
