#pragma once

// The windows the XML import's logic and the invoice screen reach the import's screens through.
void RegistrarFormulariosXmlImport();
