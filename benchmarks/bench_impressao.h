#pragma once

class TAbsDataBase;

// The text-printing benchmarks' database, prepared once for the whole run.
TAbsDataBase *BaseImpressao();
