#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Bic Banco, on Bradesco's number (237): an eleven-digit nosso número of the assignor's
// modality, its code and six digits, with a módulo 11 digit that may be "P"; the file names
// the bank BICBANCO (320) and carries a digit of its own beside the number. CNAB 400 only: two
// detail records a title, and the return read by the component's reader.
class TDOZuBancoBic : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBic(TDOZuBanco *AOwner);

    // The digit the remittance writes after the nosso número.
    QString CalcularDigitoVerificadorArquivo(const TDOZuTitulo &ATitulo);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;

    struct TValores {
        QString NossoNumero, Movimento, Carteira, Especie, Instrucoes, Protesto, TipoAvalista, Avalista;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    // Modality's second and third characters, the assignor code and the title's number.
    QString NumeroCompleto(const TDOZuTitulo &ATitulo) const;

    TValores FValores;
};
