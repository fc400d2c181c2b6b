#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Citibank (745): a módulo 11 digit, a free field of "3", portfolio, nine account digits and the
// number; FEBRABAN's CNAB 240 (P, Q) and a CNAB 400 with message (2) and guarantor (7) records;
// both returns through the base readers, the CNAB 400 one with the PIX record 4.
class TDOZuBancoCitiBank : public TDOZuBancoClass {
public:
    explicit TDOZuBancoCitiBank(TDOZuBanco *AOwner);

    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno400Transacao4(TDOZuTitulo *ATitulo, const QString &ALinha) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;

    // The daily interest in reais, by the title's kind of interest.
    static double CalcularJurosDiario(const TDOZuTitulo &ATitulo);

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, Digito;
    };
    const TValores &Valores() const { return FValores; }
    Currency ValorTotalDocs() const { return fValorTotalDocs; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    int fTitulosLote = 0;
    Currency fValorTotalDocs;
    TValores FValores;
};
