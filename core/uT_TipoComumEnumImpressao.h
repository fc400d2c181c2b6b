#pragma once
// Enumerations of print models, dynamic reports and their look-ups.
// Ordinals are stored data: values are only ever appended, never reordered.
// One header per enumeration (enums/), so that a new value recompiles only the files
// that name that enumeration; this one gathers the group.
#include "enums/TImpressaoModeloTipo.h"
#include "enums/TImpressaoModeloLista.h"
#include "enums/TImpressaoModeloVenda.h"
#include "enums/TImpressaoModeloCarne.h"
#include "enums/TImpressaoModeloFrete.h"
#include "enums/TImpressaoModeloCatalogo.h"
#include "enums/tOrdemServicoImpressao.h"
#include "enums/tOrdemServicoAdicImpressao.h"
#include "enums/TImpressaoModeloEncomendaTipo.h"
#include "enums/TImpressaoModeloRemessaTipo.h"
#include "enums/TImpressaoModeloAjusteTipo.h"
#include "enums/TImpressaoModeloTrocas.h"
#include "enums/TImpressaoProcessoVendaSeparacaoTipo.h"
#include "enums/TImpressaoProcessoVendaConfDevolTipo.h"
#include "enums/TImpressaoModeloDocumentoAuxiliarTipo.h"
#include "enums/TImpressaoModeloCobrancaEletronicaTipo.h"
#include "enums/TImpressaoModeloCobrancaEletronicaAgrupamento.h"
#include "enums/TImpressaoOrcamentoModeloTipo.h"
#include "enums/TImpressaoNFeConferencia.h"
#include "enums/TImpressaoEtqConferencia.h"
#include "enums/TRelatorioDinamicoModelo.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"
