#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Sicredi (748): a nosso número of year, generation byte, sequence and digit, a free field
// with its own digit, files named by code, month letter and day, CNAB 400 (records 1, 2, 5,
// 6, 7 and 8) and CNAB 240 (P, Q, R and the PIX segment Y) remittances and both returns. The
// beneficiary's posto is kept in its AgenciaDigito.
class TDOZuBancoSicredi : public TDOZuBancoClass {
public:
    explicit TDOZuBancoSicredi(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString DefineDataDesconto(const TDOZuTitulo &ATitulo, const QString &AFormat = QStringLiteral("ddmmyyyy")) override;
    QString DefineNossoNumeroRetorno(const QString &ARetorno) override;
    int DefinePosicaoNossoNumeroRetorno() override { return 48; }
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoDescontoToString(TDOZuTipoDesconto AValue) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString CalcularNomeArquivoRemessa() override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    QString CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia) override;
    QString CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;

    // "A" a fixed fine, "B" a percentage.
    static QString DefineTipoMulta(const TDOZuTitulo &ATitulo);
    // The posto, "00" when it holds a letter.
    static QString DefinePosto(const TDOZuCedente &ACedente);
    static QString DefineCodigoMora400(const TDOZuTitulo &ATitulo);
    static QString DefineCodigoMora240(const TDOZuTitulo &ATitulo);
    static double CalcularValorMoraDia(const TDOZuTitulo &ATitulo);
    static double CalcularValorMulta(const TDOZuTitulo &ATitulo);
    static double CalcularPercentualMulta(const TDOZuTitulo &ATitulo);
    // The CNAB 400 kind letter of a document kind, "A" for one the bank does not list.
    static QString EspecieLetra400(const QString &AEspecie);
    // "A" registered (Modalidade 1, empty or not a number), "C" otherwise.
    QString TipoCobranca400() const;
    // The CNAB 240 layout of a beneficiary with a PIX key: segment Y, and no case change but
    // in segment Q.
    const TLayoutCnabBoleto &LayoutCnab240Pix() const;

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString NossoNumero, SeuNumero, Movimento, Especie, CodigoMora, Protesto, Negativacao;
        double MoraDia = 0, PercentualMulta = 0, ValorMulta = 0;
    };
    // What a file takes once from the beneficiary.
    struct TArquivo {
        QString Tipo, Agencia, Conta, Codigo, Documento, Hoje;
        bool Pix = false;
        bool TipoA = true;  // registered collection (CNAB 400)
    };
    const TValores &Valores() const { return FValores; }
    const TArquivo &Arquivo() const { return FArquivo; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool Cnab240() const;
    // Year part and generation byte of the number, bank-issued or ordinary.
    QString AnoEByte(const TDOZuTitulo &ATitulo) const;
    void PrepararArquivo();
    void PrepararTitulo(const TDOZuTitulo &ATitulo);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);

    int FSegmentos = 0;
    // The movement and kind of the title before, reused while the next one has the same.
    bool FValoresDoLayout = false;
    bool FValores240 = false;
    TDOZuTipoOcorrencia FUltimoTipo = toRemessaRegistrar;
    QString FUltimaEspecie;
    TValores FValores;
    TArquivo FArquivo;
};
