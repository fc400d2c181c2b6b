#pragma once
#include <QString>

#include "TDOZuTipoCampo.h"
#include "DateUtils.h"
#include "Variant.h"

class TGerador;

// Writes a bank's request XML element by element with the text rules of the fiscal writer
// `TGerador` (texts trimmed and escaped, accents removed, blanks collapsed, an empty
// required element in the short form, dates as yyyy-mm-dd, decimals with "."), straight
// into one text: no tag path and no alerts, which a bank request never reads. Given a
// `TGerador`, every element goes through it instead; the two write the same bytes.
class TEscritaXMLBoleto {
public:
    void Iniciar(TGerador *AGerador = nullptr);
    QString Resultado() const;

    void Grupo(const QString &ATag);
    void Texto(const QString &ATag, int AMin, int AMax, int AOcorrencias, const QString &AValor);
    void Data(const QString &ATag, int AOcorrencias, TDateTime AValor);
    // ACasas 2 or 4, as tcDe2 and tcDe4.
    void Decimal(int ACasas, const QString &ATag, int AMin, int AMax, int AOcorrencias, const Variant &AValor);
    void Inteiro(const QString &ATag, int AMin, int AMax, int AOcorrencias, int AValor);
    // "CPF" with 11 digits up to 11 of them, else "CNPJ" with 14; required, zero-filled.
    void CNPJCPF(const QString &AValor);

private:
    void Elemento(const QString &ATag, int AOcorrencias, bool AVazio, const QString &AConteudo);
    TGerador *FGerador = nullptr;
    QString FTexto;
};
