#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Money Plus (274) on Bradesco's model: Bradesco's digit with "P", tables and remittance codes;
// the CNAB 400 detail by layout version (2, 3 or the others) with its message, protest-message
// and guarantor records, CNAB 240 segments P, Q and R numbered by the title's place; the base
// headers, trailers and readers at the bank's positions.
class TDOZuBancoBradescoMoneyPlus : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBradescoMoneyPlus(TDOZuBanco *AOwner);

    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;
    int DefinePosicaoAgenciaRetorno() override;
    int DefinePosicaoContaRetorno() override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;

    // The fine as a percentage: a fixed fine over the document's amount.
    static double DefinePercentualMulta(const TDOZuTitulo &ATitulo);
    // The detail 1 with the first invoice's key at 401-444.
    static const TLayoutCnabBoleto &LayoutNFe400();

    struct TValores {
        QString NossoNumero, Digito, Movimento, Especie, Instrucoes;
        qint64 Multa = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
    int FIndiceTitulo = -1;  // the last title's place, for the next one's
};
