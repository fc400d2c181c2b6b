#pragma once
#include <QString>

#include <initializer_list>

#include "boleto/DOZuBoletoTipos.h"
#include "DateUtils.h"
#include "TDOZuCalcDigito.h"
#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"
#include "TStringList.h"

class TDOZuBanco;
class TDOZuBoleto;
class TDOZuTitulo;

// The one base of the per-bank classes: the data every bank shares, with its defaults, and
// the operations a bank overrides where its rules differ (barcode free field, nosso-número
// digit, occurrence codes, CNAB records). A per-bank class runs this constructor, then
// writes its own identity, sizes and accepted codes.
//
// A member of the bank selection whose class does not exist yet is this base carrying the
// member's identity (SemLayout): it answers its number, name, sizes and payment place and
// refuses, naming the bank, every CNAB record and every number only its own rules can
// give (the barcode free field, the nosso-número digit). It never falls back to a layout
// of another bank.
class TDOZuBancoClass {
public:
    explicit TDOZuBancoClass(TDOZuBanco *AOwner);
    virtual ~TDOZuBancoClass() = default;
    TDOZuBancoClass(const TDOZuBancoClass &) = delete;
    TDOZuBancoClass &operator=(const TDOZuBancoClass &) = delete;

    // The class's own name, from its type (a pending bank answers its selection row's).
    QString ClassName() const;
    // True while the bank's own class is still to be written (see above).
    bool SemLayout() const { return fpSemLayout; }

    TDOZuBanco *DOZuBanco() const { return fpAOwner; }
    int Numero() const { return fpNumero; }
    int Digito() const { return fpDigito; }
    QString Nome() const { return fpNome; }
    TDOZuCalcDigito &Modulo() { return fpModulo; }
    int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
    int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
    int TamanhoAgencia() const { return fpTamanhoAgencia; }
    int TamanhoConta() const { return fpTamanhoConta; }
    int TamanhoCarteira() const { return fpTamanhoCarteira; }
    TStringList &OrientacoesBanco() { return fpOrientacoesBanco; }
    QString CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
    QString CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
    int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
    int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
    int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
    int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
    int ModuloMultiplicadorInicial() const { return fpModuloMultiplicadorInicial; }
    int ModuloMultiplicadorFinal() const { return fpModuloMultiplicadorFinal; }
    int ModuloMultiplicadorAtual() const { return fpModuloMultiplicadorAtual; }
    QString CodParametroMovimento() const { return fpCodParametroMovimento; }
    QString DensidadeGravacao() const { return fpDensidadeGravacao; }
    // CNAB 240 lot counters: raised by the transaction writers, reset by the trailer.
    int QtdRegsLote() const { return fpQtdRegsLote; }
    void SetQtdRegsLote(int AValue) { fpQtdRegsLote = AValue; }
    int QtdRegsCobranca() const { return fpQtdRegsCobranca; }
    void SetQtdRegsCobranca(int AValue) { fpQtdRegsCobranca = AValue; }
    double VlrRegsCobranca() const { return fpVlrRegsCobranca; }
    void SetVlrRegsCobranca(double AValue) { fpVlrRegsCobranca = AValue; }
    QString LocalPagamento() { return GetLocalPagamento(); }

    virtual QString GetLocalPagamento();

    // Required data: each raises EDOZuBoleto when its value is empty.
    virtual void EhObrigatorioAgencia();
    virtual void EhObrigatorioAgenciaDV();
    virtual void EhObrigatorioConta();
    virtual void EhObrigatorioContaDV();
    virtual void EhObrigatorioNomeBeneficiario();
    virtual void NaoPermiteFiltroWSNenhum();

    // The nosso-número check digit: módulo 11 of MontarDocumentoDigitoVerificador with
    // the bank's weights.
    virtual QString CalcularDigitoVerificador(const TDOZuTitulo &ADOZuTitulo);
    virtual int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                             const QString &AConvenio = QString());
    virtual QString TipoDescontoToString(TDOZuTipoDesconto AValue);

    // The base knows no bank code: empty texts, toRemessaRegistrar and "01".
    virtual QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia);
    virtual TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia);
    virtual QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia);
    virtual QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo);
    virtual QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo);
    virtual QString CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia);
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia);
    virtual TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia);
    virtual QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia);

    // The 44-digit FEBRABAN barcode: bank, "9", check digit, due-date factor, amount in
    // cents and the bank's 25-digit free field.
    virtual QString MontarCodigoBarras(const TDOZuTitulo &ADOZuTitulo);
    virtual QString MontarCampoNossoNumero(const TDOZuTitulo &ADOZuTitulo);
    // The 54-character typeable line of a barcode; the base does not read the title.
    virtual QString MontarLinhaDigitavel(const QString &ACodigoBarras, const TDOZuTitulo *ADOZuTitulo);
    virtual QString MontarCampoCodigoCedente(const TDOZuTitulo &ADOZuTitulo);
    virtual QString MontarCampoCarteira(const TDOZuTitulo &ADOZuTitulo);

    // --- CNAB remittance. The base writes FEBRABAN's file header and trailer of both
    // layouts, the CNAB 240 lot header and trailer and the CNAB 400 message record, from
    // LayoutCnab400() and LayoutCnab240(); transaction records are each bank's (the base
    // writes none). A bank whose class is still to be written refuses them all.
    virtual void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa);
    // File header and lot header joined by CR LF.
    virtual QString GerarRegistroHeader240(int ANumeroRemessa);
    virtual void GerarRegistroTransacao400(const TDOZuTitulo &ADOZuTitulo, TStringList &ARemessa);
    virtual QString GerarRegistroTransacao240(const TDOZuTitulo &ADOZuTitulo);
    virtual void GerarRegistroTrailler400(TStringList &ARemessa);
    // Lot trailer and file trailer joined by CR LF; the lot counters are reset whatever happens.
    virtual QString GerarRegistroTrailler240(TStringList &ARemessa);
    // --- CNAB return: the readers fill the component's title list from RetornoCnab400() and
    // RetornoCnab240(); a bank answers its table, not a reader of its own.
    virtual void LerRetorno400(TStringList &ARetorno);
    virtual void LerRetorno240(TStringList &ARetorno);
    // The header's bank number against this bank's: EDOZuBoleto "... não é um arquivo de
    // retorno do <bank>" when it is another.
    virtual void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno);
    // A fresh remittance name in DirArqRemessa: "cb", day and month, a sequence, ".rem".
    virtual QString CalcularNomeArquivoRemessa();
    // The file's agency, account and document against the assignor's; nothing is compared
    // while the component reads the assignor from the file (LeCedenteRetorno).
    virtual bool ValidarDadosRetorno(const QString &AAgencia, const QString &AContaCedente,
                                     const QString &ACNPJCPF = QString(), bool AValidaCodCedente = false);

    // The layouts the records above are written from and read with: the base ones here; a
    // bank answers its overlay of them.
    virtual const TLayoutCnabBoleto &LayoutCnab400() const;
    virtual const TLayoutCnabBoleto &LayoutCnab240() const;
    virtual const TRetornoCnabBoleto &RetornoCnab400() const;
    virtual const TRetornoCnabBoleto &RetornoCnab240() const;
    // Every layout and return table the bank writes and reads with, for the walk of all
    // layouts: the two above unless a bank has more.
    virtual QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const;
    virtual QList<const TRetornoCnabBoleto *> RetornosDoBanco() const;
    // The document-kind codes of the component's layout.
    virtual const TEspeciesDocCnab &EspeciesDoc() const;

    // --- Record-field hooks of the transaction writers. Public so that layout tables
    // (and their tests) name them; a bank overrides where its codes differ.
    virtual QString DefineValorMoraJuros(int ATamanho, const TDOZuTitulo &ATitulo);
    virtual void DefineNossoNumeroEDigito(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito);
    // The message record of type 2 (lines 2 to 5 of the title's Mensagem) numbered
    // nRegistro + 1; empty text when the message has one line or none.
    virtual QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro);
    virtual QString DefineEspecieDoc(const TDOZuTitulo &ATitulo);
    virtual QString DefineTipoSacado(const TDOZuTitulo &ATitulo);
    virtual QString DefineTipoSacadoAvalista(const TDOZuTitulo &ATitulo);
    virtual QString DefineCarteiraEnvio(const TDOZuTitulo &ATitulo);
    // Protest (code and days), "9999" for an instruction coded 31, write-off, or the two
    // instruction codes: four characters.
    virtual QString DefineInstrucoesProtestoBaixa(const TDOZuTitulo &ATitulo);
    virtual QString DefineCaracTitulo(const TDOZuTitulo &ATitulo);
    virtual QString DefineCodigoProtesto(const TDOZuTitulo &ATitulo);
    virtual QString DefineTipoDiasProtesto(const TDOZuTitulo &ATitulo);
    virtual QString DefineAceite(const TDOZuTitulo &ATitulo);
    virtual QString DefineCodigoMoraJuros(const TDOZuTitulo &ATitulo);
    // Dates in a pattern such as "ddmmyyyy", or as many zeros as the pattern has characters.
    virtual QString DefineDataMoraJuros(const TDOZuTitulo &ATitulo, const QString &AFormat = QStringLiteral("ddmmyyyy"));
    virtual QString DefineCodigoDesconto(const TDOZuTitulo &ATitulo);
    virtual QString DefineDataDesconto(const TDOZuTitulo &ATitulo, const QString &AFormat = QStringLiteral("ddmmyyyy"));
    virtual QString DefineCodigoMulta(const TDOZuTitulo &ATitulo);
    virtual QString DefineDataMulta(const TDOZuTitulo &ATitulo, const QString &AFormat = QStringLiteral("ddmmyyyy"));
    virtual QString DefineTipoInscricao();
    virtual QString DefineResponsavelEmissao();
    // The agreement zero-filled to ATamanho; a longer one is left whole for the field to refuse.
    virtual QString DefineCodigoConvenio(int ATamanho = 20);
    virtual QString DefineDigitoAgencia();
    virtual QString DefineDigitoConta();
    virtual QString DefineDigitoAgenciaConta();
    virtual QString DefineCamposReservadosHeader240();
    virtual QString DefineCodigoCedenteHeader240();
    virtual QString DefineTipoDocumento();
    virtual QString DefineAceiteImpressao(const TDOZuTitulo &ATitulo);
    virtual double CalcularPadraoJuros(const TDOZuTitulo &ATitulo);
    virtual double CalcularPadraoMulta(const TDOZuTitulo &ATitulo);

    // --- Return-file hooks of the readers: where a bank keeps what the base readers cut.
    virtual QString DefineNossoNumeroRetorno(const QString &ARetorno);
    virtual int DefineTamanhoContaRetorno();
    virtual int DefineTamanhoAgenciaRetorno();
    virtual int DefinePosicaoNossoNumeroRetorno();
    virtual int DefineTamanhoNossoNumeroRetorno();
    virtual int DefinePosicaoCarteiraRetorno();
    virtual QString DefineDataOcorrenciaRetorno240(const QString &ARetorno);
    virtual QString DefineSeuNumeroRetorno240(const QString &ARetorno);
    virtual QString DefinerCnpjCPFRetorno240(const QString &ARetorno);
    virtual QString DefineNumeroDocumentoRetorno(const QString &ARetorno);
    virtual int DefinePosicaoAgenciaRetorno();
    virtual int DefinePosicaoAgenciaDigitoRetorno();
    virtual int DefinePosicaoContaRetorno();
    virtual int DefinePosicaoContaDigitoRetorno();
    virtual void DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo);
    virtual void DefineCanalLiquidacaoRetorno240(const QString &ALinha, TDOZuTitulo &ATitulo);
    // A CNAB 400 record of type 4, with the title created last (none before the first).
    virtual void LerRetorno400Transacao4(TDOZuTitulo *ATitulo, const QString &ALinha);
    // The CNAB 400 motives of a detail with occurrence code ACodigo; the CNAB 240 ones are
    // DefineRejeicaoComplementoRetorno.
    void LerMotivosRejeicao400(const QString &ALinha, int ACodigo, TDOZuTitulo &ATitulo);

    // While set, records gather their problems here, so the component lists every problem
    // of a file before any line is written; unset, a record raises its own at once.
    void SetProblemasRemessa(TProblemasCnab *AProblemas) { fpProblemasRemessa = AProblemas; }
    TProblemasCnab *ProblemasRemessa() const { return fpProblemasRemessa; }

protected:
    virtual QString CalcularDigitoCodigoBarras(const QString &ACodigoBarras);
    virtual QString CalcularFatorVencimento(TDateTime ADataVencimento);
    virtual QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ADOZuTitulo);
    virtual QString FormatarDigitoVerificador();
    virtual QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ADOZuTitulo);

    TDOZuBoleto &Boleto() const;
    // ARegistro built in AContexto: its line, or EDOZuBoleto listing its problems unless a
    // remittance gathers them.
    QString MontarRegistro(const TLayoutCnabBoleto::TRegistro &ARegistro, TContextoBoleto &AContexto);
    // The same line appended to ADestino, for a writer that joins several records.
    void AcrescentarRegistro(const TLayoutCnabBoleto::TRegistro &ARegistro, TContextoBoleto &AContexto,
                             QString &ADestino);
    // The records of ATipos of ALayout joined by CR LF in one text: a CNAB 240 header or
    // trailer pair, a title's segments.
    QString MontarRegistros(const TLayoutCnabBoleto &ALayout, std::initializer_list<TTipoRegistroCnab> ATipos,
                            TContextoBoleto &AContexto);
    // ARetorno's lines read with the table: the header's fields and checks, then each detail
    // record in a title of the component's list.
    void LerRetornoCnab(const TRetornoCnabBoleto &ARetorno, TStringList &ALinhas);
    // Raises EDOZuBoleto naming the bank and what it cannot do yet.
    [[noreturn]] void RecusarSemLayout(const QString &AOperacao) const;
    // ExigirLayout for CNAB files, which the bare base (no bank chosen) refuses as well.
    void ExigirLayoutCnab(const QString &AOperacao) const;
    void ExigirLayout(const QString &AOperacao) const
    {
        if (fpSemLayout)
            RecusarSemLayout(AOperacao);
    }

    int fpDigito = 0;
    QString fpNome;
    int fpNumero = 0;
    TDOZuCalcDigito fpModulo;
    int fpTamanhoAgencia = 4;
    int fpTamanhoCarteira = 0;
    int fpTamanhoConta = 10;
    TDOZuBanco *fpAOwner;
    int fpTamanhoMaximoNossoNum = 10;
    int fpTamanhoNumeroDocumento = 15;
    TStringList fpOrientacoesBanco;
    QString fpCodigosMoraAceitos = QStringLiteral("12");
    QString fpCodigosGeracaoAceitos = QStringLiteral("0123456789");
    int fpNumeroCorrespondente = 0;
    int fpLayoutVersaoArquivo = 0;
    int fpLayoutVersaoLote = 0;
    int fpCasasDecimaisMoraJuros = 2;
    int fpModuloMultiplicadorInicial = 0;
    int fpModuloMultiplicadorFinal = 0;
    int fpModuloMultiplicadorAtual = 0;
    QString fpCodParametroMovimento;
    QString fpDensidadeGravacao;
    int fpQtdRegsLote = 0;
    int fpQtdRegsCobranca = 0;
    double fpVlrRegsCobranca = 0;
    int FDigitosSequencialArquivoRemessa = 2;
    TProblemasCnab *fpProblemasRemessa = nullptr;

private:
    friend class TDOZuBanco;  // writes the persisted settings and a pending bank's identity

    bool fpSemLayout = false;
    QString FNomeClasse;
};
