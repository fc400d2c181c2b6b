#pragma once

// Installs the bank web-service classes behind T_InterfaceWSFactory (the controller's
// web-service road), and the installation's bank hosts and certificate authorities:
// BOLETO_WS_ENDERECO points every bank REST service at one host (a test installation),
// BOLETO_WS_CAS names the authorities to trust besides the system's.
void RegistrarInterfacesWSCobranca();
