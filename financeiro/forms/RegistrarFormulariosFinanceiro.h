#pragma once

// Makes the finance screens known by class name (menus, stored choices) and
// installs the operator's choices of the finance operations.
void RegistrarFormulariosFinanceiro();
