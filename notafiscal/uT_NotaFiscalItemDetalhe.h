#pragma once
#include <QString>
#include <QStringList>
#include <span>

#include "uT_TipoComumRecord.h"

// The code tables of the item detail records. A coded column stores the
// 0-based position of its entry; the entry gives the NF-e code and the text.

enum TTipoArmaFogo { TpArm_UsoPermitido = 0, TpArm_UsoRestrito = 1 };

namespace NotaFiscalDetalhe {

// The table of a vehicle coded column, empty for another column.
std::span<const TRecordInformacoesVeiculos> TabelaVeiculo(const QString &pCampo);
// The texts a vehicle column shows, in table order: the stored text for
// TIPO_OPERACAO, code " - " description for the others.
QStringList TextosVeiculo(const QString &pCampo);
const QStringList &TextosTipoArma();

}  // namespace NotaFiscalDetalhe
