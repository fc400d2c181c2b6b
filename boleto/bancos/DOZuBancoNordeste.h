#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco do Nordeste (004): a seven-digit nosso número with a módulo 11 digit of weights 2 to
// 8, the portfolio printed and put in the barcode as the bank's operation type, and CNAB 400
// both ways, its return telling errors by flags in columns 280 to 356.
class TDOZuBancoNordeste : public TDOZuBancoClass {
public:
    explicit TDOZuBancoNordeste(TDOZuBanco *AOwner);

    // Kept for the bank's file numbering; nothing reads it.
    int Sequencia() const { return FSequencia; }
    // The bank's two-digit operation type of a portfolio; another portfolio as it is.
    static QString CarteiraToTipoOperacao(const QString &ACarteira);
    // The text of the error flagged in column AColuna of a return detail.
    static QString MotivoRejeicaoColuna(int AColuna);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCarteira(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;

    struct TValores {
        QString Digito, Movimento, Carteira, Especie, Instrucoes, Protesto;
        qint64 Multa = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);

    int FSequencia = 1;
    TValores FValores;
};
