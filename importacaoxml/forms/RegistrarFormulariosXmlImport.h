#pragma once

// The XML import screens, known to the program by class name, and the windows the
// import's logic and the invoice screen reach them through.
void RegistrarFormulariosXmlImport();
