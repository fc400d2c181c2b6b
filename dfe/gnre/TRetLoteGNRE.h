#pragma once
#include "DOZuDFeTipos.h"
#include "DateUtils.h"
#include "dznLeitor.h"

// The reception service's answer to a batch: received or not, and the receipt number
// the result is asked for later.
class TTretLote_GNRE {
public:
    // False when the answer element is missing or a value cannot be read.
    bool LerXml();

    TLeitor &Leitor() { return FLeitor; }
    TDOZuTipoAmbiente Ambiente = taProducao;
    int codigo = 0;
    QString descricao;
    QString numero;
    TDateTime dataHoraRecibo = 0;
    int tempoEstimadoProc = 0;

private:
    TLeitor FLeitor;
};
