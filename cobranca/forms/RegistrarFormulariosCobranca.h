#pragma once

// Makes the boleto settings screens known by class name (menus, link icons).
void RegistrarFormulariosCobranca();
