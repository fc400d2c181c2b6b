#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "boleto/TDOZuBancoClass.h"

class TDOZuBoleto;

// The bank choices of the boleto component, one row each in the bank-selection table.
ZELNAR_ENUM(TDOZuTipoCobranca,
    cobNenhum, cobBancoDoBrasil, cobSantander, cobCaixaEconomica, cobCaixaSicob, cobBradesco, cobItau,
    cobBancoMercantil, cobSicred, cobBancoob, cobBanrisul, cobBanestes, cobHSBC, cobBancoDoNordeste, cobBRB,
    cobBicBanco, cobBradescoSICOOB, cobBancoSafra, cobSafraBradesco, cobBancoCECRED, cobBancoDaAmazonia,
    cobBancoDoBrasilSICOOB, cobUniprime, cobUnicredRS, cobBanese, cobCrediSIS, cobUnicredES, cobBancoCresolSCRS,
    cobCitiBank, cobBancoABCBrasil, cobDaycoval, cobUniprimeNortePR, cobBancoPine, cobBancoPineBradesco,
    cobUnicredSC, cobBancoAlfa, cobBancoDoBrasilAPI, cobBancoDoBrasilWS, cobBancoCresol, cobMoneyPlus, cobBancoC6,
    cobBancoRendimento, cobBancoInter, cobBancoSofisaSantander, cobBS2, cobPenseBankAPI, cobBTGPactual,
    cobBancoOriginal, cobBancoVotorantim, cobBancoPefisa, cobBancoFibra, cobBancoSofisaItau,
    cobBancoIndustrialBrasil, cobBancoAthenaBradesco, cobBancoQITechSCD, cobBancoUY3, cobBancoBocomBBM,
    cobBancoSicoob, cobBancoSisprime, cobBancoAilos, cobBancoCora, cobBancoSulcredi, cobBancoCredisan,
    cobBancoSofisa, cobBancoVortx, cobBancoAsaas, cobBancoMultiplicaBradesco, cobBancoPetraBradesco,
    cobBancoSisprimeAPI);

// One row of the bank selection: the member, the class that serves it and the identity its
// constructor leaves (number, check digit, name, correspondent bank). Criar builds the
// bank's own class; a row without one yields the base carrying this identity, which refuses
// CNAB work until the bank's class is written.
struct TDOZuBancoSelecao {
    TDOZuTipoCobranca Tipo;
    const char *Classe;
    int Numero;
    int Digito;
    const char *Nome;  // UTF-8
    int NumeroCorrespondente;
    TDOZuBancoClass *(*Criar)(TDOZuBanco *AOwner);
};

// The selection row of a member; every member has one.
const TDOZuBancoSelecao &BancoSelecao(TDOZuTipoCobranca ATipo);

using TDOZuBancoEvento = std::function<void(TDOZuBanco *Sender)>;

// The bank facade of the boleto component: it owns exactly one live bank class, chosen by
// TipoCobranca, and forwards every bank question to it unchanged.
class TDOZuBanco {
public:
    // Raises EDOZuBoleto "Aowner deve ser do tipo TDOZuBoleto" without a component.
    explicit TDOZuBanco(TDOZuBoleto *AOwner);
    virtual ~TDOZuBanco();
    TDOZuBanco(const TDOZuBanco &) = delete;
    TDOZuBanco &operator=(const TDOZuBanco &) = delete;

    TDOZuBoleto *DOZuBoleto() const { return fDOZuBoleto; }
    TDOZuBancoClass &BancoClass() const { return *fBancoClass; }

    TDOZuTipoCobranca TipoCobranca() const { return fTipoCobranca; }
    // Builds the new bank class before freeing the old one, so a failing constructor
    // leaves the previous bank live; then raises the component's OnQuandoAlterarBanco.
    void SetTipoCobranca(TDOZuTipoCobranca AValue);

    // Identity is the bank class's: writing it changes nothing.
    int Numero() const { return fBancoClass->Numero(); }
    void SetNumero(int) {}
    int Digito() const { return fBancoClass->Digito(); }
    void SetDigito(int) {}
    QString Nome() const { return fBancoClass->Nome(); }
    void SetNome(const QString &) {}
    int NumeroCorrespondente() const { return fBancoClass->NumeroCorrespondente(); }
    void SetNumeroCorrespondente(int) {}

    // Kept in the live bank class, so lost when the bank changes.
    int TamanhoMaximoNossoNum() const { return fBancoClass->fpTamanhoMaximoNossoNum; }
    void SetTamanhoMaximoNossoNum(int AValue) { fBancoClass->fpTamanhoMaximoNossoNum = AValue; }
    TStringList &OrientacoesBanco() const { return fBancoClass->fpOrientacoesBanco; }
    void SetOrientacoesBanco(const TStringList &AValue) { fBancoClass->fpOrientacoesBanco.SetText(AValue.Text()); }
    int LayoutVersaoArquivo() const { return fBancoClass->fpLayoutVersaoArquivo; }
    void SetLayoutVersaoArquivo(int AValue) { fBancoClass->fpLayoutVersaoArquivo = AValue; }
    int LayoutVersaoLote() const { return fBancoClass->fpLayoutVersaoLote; }
    void SetLayoutVersaoLote(int AValue) { fBancoClass->fpLayoutVersaoLote = AValue; }
    int CasasDecimaisMoraJuros() const { return fBancoClass->fpCasasDecimaisMoraJuros; }
    void SetCasasDecimaisMoraJuros(int AValue) { fBancoClass->fpCasasDecimaisMoraJuros = AValue; }
    QString DensidadeGravacao() const { return fBancoClass->fpDensidadeGravacao; }
    void SetDensidadeGravacao(const QString &AValue) { fBancoClass->fpDensidadeGravacao = AValue; }

    // The user's text, or else the bank's default, cached on first read; a cached default is
    // dropped on a bank change so the next bank's default takes over.
    QString LocalPagamento();
    void SetLocalPagamento(const QString &AValue);
    // Printed by the banks that show it; kept on the facade across bank changes.
    QString CIP() const { return FCIP; }
    void SetCIP(const QString &AValue) { FCIP = AValue; }

    int TamanhoAgencia() const { return fBancoClass->TamanhoAgencia(); }
    int TamanhoConta() const { return fBancoClass->TamanhoConta(); }
    int TamanhoCarteira() const { return fBancoClass->TamanhoCarteira(); }
    int TamanhoNumeroDocumento() const { return fBancoClass->TamanhoNumeroDocumento(); }
    QString CodigosMoraAceitos() const { return fBancoClass->CodigosMoraAceitos(); }
    QString CodigosGeracaoAceitos() const { return fBancoClass->CodigosGeracaoAceitos(); }

    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia);
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia);
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia);
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo);
    virtual QString CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia);
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia);
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia);
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia);
    QString CalcularDigitoVerificador(const TDOZuTitulo &ADOZuTitulo);
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString());
    QString MontarCampoCarteira(const TDOZuTitulo &ADOZuTitulo);
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ADOZuTitulo);
    QString MontarCampoNossoNumero(const TDOZuTitulo &ADOZuTitulo);
    QString MontarCodigoBarras(const TDOZuTitulo &ADOZuTitulo);
    QString MontarLinhaDigitavel(const QString &ACodigoBarras, const TDOZuTitulo *ADOZuTitulo);
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa);
    QString GerarRegistroHeader240(int ANumeroRemessa);
    void GerarRegistroTransacao400(const TDOZuTitulo &ADOZuTitulo, TStringList &ARemessa);
    QString GerarRegistroTransacao240(const TDOZuTitulo &ADOZuTitulo);
    void GerarRegistroTrailler400(TStringList &ARemessa);
    QString GerarRegistroTrailler240(TStringList &ARemessa);
    void LerRetorno400(TStringList &ARetorno);
    void LerRetorno240(TStringList &ARetorno);
    QString CalcularNomeArquivoRemessa();
    bool ValidarDadosRetorno(const QString &AAgencia, const QString &AContaCedente,
                             const QString &ACNPJCPF = QString(), bool AValidaCodCedente = false);

    // The 47 digits of the typeable line of a 44-digit barcode received from a bank.
    QString ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString &ACodigoBarras);

protected:
    // The class of a member, from its selection row.
    virtual std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo);

private:

    TDOZuBoleto *fDOZuBoleto;
    TDOZuTipoCobranca fTipoCobranca = cobNenhum;
    std::unique_ptr<TDOZuBancoClass> fBancoClass;
    QString fLocalPagamento;
    QString FCIP;
};
