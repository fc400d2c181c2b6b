#pragma once

// The support tools' screens known by class name: the SQL console.
void RegistrarFormulariosSuporte();
