#pragma once

// Makes the report windows known by class name and gives the report services
// their windows (previews, the runner of stored layouts).
void RegistrarFormulariosRelatorio();
