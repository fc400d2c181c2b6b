#pragma once
#include <QString>

#include "boleto/ws/TBoletoWSREST.h"

class TDOZuJSONObject;

// Banco do Brasil's collection API, version 2 ("/cobrancas/v2"), with OAuth client
// credentials: registration, every alteration, write-off, list and detail queries and the
// PIX charge of a boleto.
class TBoletoW_BancoBrasil_API : public TBoletoWSREST {
public:
    explicit TBoletoW_BancoBrasil_API(TBoletoWS *ABoletoWS);

    // The list query's parameters (after the application key), checked first.
    QString MontarFiltroConsulta() const;
    // BB's title type of a species text: "CH" 1 … "PC" 22, else the text as a number.
    static int CodigoTipoTitulo(const QString &AEspecieDoc);

protected:
    void Authorization() override;
    void DefinirTipoConteudo() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;

private:
    QString Chave() const;
    QString NumeroTitulo() const;
    qint64 NumeroConvenio() const;
    QString CorpoConvenio() const;
    QString CorpoInclusao();
    QString CorpoAlteracao() const;
    int DiasProtesto() const;
};

// Answers of the collection API into the titles' return records and the list records.
class TRetornoEnvio_BancoBrasil_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;

    bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS) override;
    bool LerListaRetorno() override;
    // The bare sequence of a 20-character title number: its last 10, leading zeros off.
    static QString TrataNossoNumero(const QString &ANossoNumero);
    // "DD.MM.YYYY" to a date; 0 when it does not read as one.
    static TDateTime DataBB(const QString &ATexto);
};
