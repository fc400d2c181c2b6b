#pragma once

// The report-filter screens by class name (their menu rows enable themselves),
// and the print command of the screens' options menu.
void RegistrarFormulariosRelatoriosGerenciais();
