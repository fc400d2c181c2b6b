#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// BTG Pactual (208) in the boleto component: módulo 11 digit with "P", free field of agency,
// portfolio, number and account, CNAB 240 both ways (P, Q and, when due, R and S, with the
// lot's count and total in its trailer); CNAB 400 is refused.
class TDOZuBancoBTGPactual : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBTGPactual(TDOZuBanco *AOwner);

    int DefinePosicaoNossoNumeroRetorno() override { return 38; }
    int DefinePosicaoCarteiraRetorno() override { return 58; }
    // Day, month and year of 158-165 of segment U, or of 138-145 when those are blank or start "00".
    QString DefineDataOcorrenciaRetorno240(const QString &ARetorno) override;
    // Neither digit is required of the beneficiary.
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    // Lot and file trailers; the lot's count and total start again afterwards.
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab240()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab240()}; }

    // Segment R's two lines (part 1, 80 characters) or S's lines 3 to 7 (any other part, 200),
    // each line 40 characters; 80 blanks for a title without message.
    static QString MontarMensagens(const TDOZuTitulo &ATitulo, int AParte);

    // What the file's records take from the beneficiary, once per file, and what a title's
    // segments work out from it.
    struct TValores {
        QString TipoInscricao, CNPJCPF, Conta;
        QString Movimento, Especie, Aceite, JurosCodigo, JurosData, DescontoCodigo, DescontoData;
        QString ProtestoCodigo, ProtestoDias, BaixaCodigo, BaixaDias, Emissao, Distribuicao, Caracteristica;
        QString FormaCadastro, TipoDocumento, TipoSacado, Endereco, CEP, AvalistaTipo, AvalistaDocumento;
        qint64 Juros = 0, Multa = 0;
    };
    const TValores &Valores() const { return FValores; }
    int RegistrosLote() const { return FRegistrosLote; }
    Currency TotalLote() const { return FTotalLote; }

protected:
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    [[noreturn]] void RecusarCnab400() const;
    void ValoresDoArquivo();
    void PrepararTitulo(const TDOZuTitulo &ATitulo);

    TValores FValores;
    bool FArquivoPronto = false;
    int FRegistrosLote = 0;
    Currency FTotalLote;
};
