#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Banco Safra's boletos on Bradesco's number (237, correspondent 422): a nine-digit nosso
// número behind the portfolio and the issue year, whose módulo 11 digit (weights 2 to 7) may be
// "P"; Safra's CNAB 400 both ways, the trailer counting and totalling the file's titles.
class DEZOzAradeDiduvBradesco : public TDOZuBancoClass {
public:
    explicit DEZOzAradeDiduvBradesco(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    // The file's bank is the correspondent, 422.
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;

    // The file being written, from its header to its trailer: its own count and total, so two
    // files written at once keep theirs.
    struct TRemessa {
        int NumeroRemessa = 0;
        int Quantidade = 0;
        Currency Total;
    };
    const TRemessa &Remessa() const { return FRemessa; }
    struct TValores {
        QString Movimento, Especie, Protesto;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    static QString Ano(const TDOZuTitulo &ATitulo);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);

    TRemessa FRemessa;
    TValores FValores;
};
