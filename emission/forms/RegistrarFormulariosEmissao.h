#pragma once

// The emission screens known by class name (the fiscal menu opens them) and the
// services the registries reach behind their interfaces.
void RegistrarFormulariosEmissao();
// What the start path frees at the end of a session: the shared settings appliers.
void FinalizarEmissao();
