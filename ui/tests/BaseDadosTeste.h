#pragma once
#include "BaseTemporaria.h"

// A fresh embedded database from the schema, copied from one made per run.
using BaseDadosTeste = BaseTemporaria;
