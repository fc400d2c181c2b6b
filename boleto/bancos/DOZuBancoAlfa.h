#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco Alfa (025): módulo 11 digit (remainder 1 gives "0") over portfolio and number, CNAB 400
// detail and message record over the base header, trailer and reader (read with a four-digit
// agency, five restored afterwards whatever happens).
class TDOZuBancoAlfa : public TDOZuBancoClass {
public:
    explicit TDOZuBancoAlfa(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro) override;
    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;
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
    void LerRetorno400(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;

    // The number and digit the file and the barcode carry: zeros when the bank numbers the title.
    void DefineNossoNumeroRemessa(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito);
    // Sets the agency's width back to five and answers it.
    int DefineTamanhoAgenciaRemessa();

    struct TValores {
        QString NossoNumero, Digito, Movimento;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
