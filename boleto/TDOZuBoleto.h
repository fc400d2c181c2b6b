#pragma once
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "boleto/DOZuBoletoPropriedade.h"
#include "boleto/DOZuBoletoTipos.h"
#include "DOZuMail.h"
#include "DateUtils.h"
#include "TComponent.h"
#include "boleto/TConfiguracoes.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoletoFCClass.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuCedente.h"
#include "boleto/TDOZuListaObjetos.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/TBoletoWSInterface.h"

class QIODevice;

using TListadeBoletos = TDOZuListaObjetos<TDOZuTitulo>;
using TDOZuAutenticarEvent = std::function<void(QString &AToken, TDateTime &AValidadeToken)>;
using TDOZuDepoisAutenticarEvent = std::function<void(const QString &AToken, TDateTime AValidadeToken)>;

// A remittance instruction or return occurrence with the component's text for it.
struct TDOZuOcorrenciaRemessa {
    TDOZuTipoOcorrencia Tipo = toRemessaRegistrar;
    QString Descricao;
};
using TDOZuOcorrenciaRetorno = TDOZuOcorrenciaRemessa;
using TDOZuOcorrenciasRemessa = QList<TDOZuOcorrenciaRemessa>;
using TDOZuOcorrenciasRetorno = QList<TDOZuOcorrenciaRetorno>;

// APasta and ANome joined with the platform's separator.
QString CaminhoNaPasta(const QString &APasta, const QString &ANome);

// The boleto component: the assignor, the bank facade with its live bank class, the
// settings, the titles and the results of a web-service query. Choose the bank first: the
// assignor's and the titles' writes take the chosen bank's sizes and codes.
class TDOZuBoleto : public TComponent {
public:
    explicit TDOZuBoleto(TComponent *AOwner = nullptr);
    ~TDOZuBoleto() override;

    TDOZuBanco &Banco() { return *FBanco; }
    const TDOZuBanco &Banco() const { return *FBanco; }
    // Replaces the facade (the old one is freed); null keeps the current one.
    void SetBanco(std::unique_ptr<TDOZuBanco> AValue);
    TDOZuCedente &Cedente() { return *FCedente; }
    const TDOZuCedente &Cedente() const { return *FCedente; }
    DOZuBoleto::TConfiguracoes &Configuracoes() { return *FConfiguracoes; }
    const DOZuBoleto::TConfiguracoes &Configuracoes() const { return *FConfiguracoes; }
    TListadeBoletos &ListadeBoletos() { return FListadeBoletos; }
    const TListadeBoletos &ListadeBoletos() const { return FListadeBoletos; }
    TListaDOZuBoletoRetornoWS &ListaConsultaRetornoWeb() { return FListaConsultaRetornoWeb; }

    // Linked, not owned: a destroyed print or mail component leaves the link empty.
    TDOZuBoletoFCClass *DOZuBoletoFC() const { return FDOZuBoletoFC.data(); }
    // Keeps the print component's side in step: it links back to this component.
    void SetDOZuBoletoFC(TDOZuBoletoFCClass *AValue);
    TDOZuMail *MAIL() const { return FMAIL.data(); }
    void SetMAIL(TDOZuMail *AValue) { FMAIL = AValue; }

    // "Now" for the processing date of new titles; the clock by default.
    std::function<TDateTime()> Agora = [] { return Now(); };

    TDOZuTitulo *CriarTituloNaLista();
    TDOZuBoletoRetornoWS *CriarRetornoWebNaLista();
    // The number of titles: each title keeps its own last answer.
    int TotalListaRetornoWeb() const { return FListadeBoletos.Count(); }
    TDOZuBoletoRetornoWS &GetListaRetornoWeb(int AIndice) { return FListadeBoletos.GetObject(AIndice)->RetornoWeb(); }

    // The bank's required data, in this order; the first one missing raises EDOZuBoleto.
    void ChecarDadosObrigatorios();
    void EhObrigatorioNomeBeneficiario();
    void EhObrigatorioConta();
    void EhObrigatorioContaDV();
    void EhObrigatorioAgencia();
    void EhObrigatorioAgenciaDV();
    void NaoPermiteFiltroWSNenhum();

    // --- CNAB files. The records come from the live bank class; the text is checked whole
    // (every problem of every title listed at once, every line of its declared length)
    // before anything is written, then written in the ANSI code page with CR LF after each
    // line. The remittance takes a file name that does not exist yet; a name of the
    // caller's replaces its file.
    QString GerarRemessa(int NumeroRemessa);
    // Writes at the stream's position; returns the name the file would have.
    QString GerarRemessaStream(int NumeroRemessa, QIODevice *Stream);
    // From AStream (rewound), or the file NomeArqRetorno (in DirArqRetorno) when null: the
    // layout and bank from line 1, the bank switched when LeCedenteRetorno allows it, then
    // the bank class's reader fills ListadeBoletos.
    void LerRetorno(QIODevice *AStream = nullptr);

    // --- bank web service, through the dispatcher FabricaBoletoWS gives.
    bool Enviar();
    bool EnviarBoleto() { return Enviar(); }
    bool GerarTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken);
    TFabricaBoletoWS FabricaBoletoWS;

    // --- INI exchange. LerArqIni takes INI text (it holds "[", "]" and "=") or the name of an
    // INI file and appends what it holds to the component: assignor, bank, account, logs,
    // web service, titles and a query filter; true when any of those was read. GravarArqIni
    // returns the settings and, unless SomenteConfig, the titles as INI text, starting from
    // the file DirIniRetorno/NomeArquivo ("Retorno.ini") when it exists; it writes no file.
    // The certificate password, ClientSecret and KeyUser are written sealed with the
    // credentials key; the reader takes them sealed or plain.
    bool LerArqIni(const QString &AIniBoletos);
    bool LerConfiguracao(const QString &AIniBoletos) { return LerArqIni(AIniBoletos); }
    QString GravarArqIni(const QString &DirIniRetorno, const QString &NomeArquivo, bool SomenteConfig = false);
    // The settings alone, saved as DirIniRetorno/NomeArquivo (other sections of that file stay).
    bool GravarConfiguracao(const QString &DirIniRetorno, const QString &NomeArquivo);

    TDOZuOcorrenciasRemessa GetOcorrenciasRemessa() const;
    TDOZuOcorrenciasRetorno GetOcorrenciasRetorno() const;
    // The bank-selection member of a FEBRABAN number; Sofisa (637) and Pine (643) by
    // portfolio. An unknown number raises EDOZuBoleto.
    static TDOZuTipoCobranca GetTipoCobranca(int NumeroBanco, const QString &Carteira = QString());
    // A due-date factor back to a date (0 for 0); with AReset22Fev2025 factor 1000 is
    // 22 February 2025.
    static TDateTime CalcularVencimentoBoletoFatorParaData(quint32 AFatorVencimento, bool AReset22Fev2025);

    // Output through the print component; an index prints that title alone and the print
    // component's own index is restored afterwards, also on failure.
    void Imprimir();
    void Imprimir(int AIndice);
    void Imprimir(QIODevice *AStream);
    void Imprimir(int AIndice, QIODevice *AStream);
    QString GerarPDF();
    QString GerarPDF(int AIndex);
    void GerarPDF(QIODevice *AStream);
    void GerarPDF(int AIndex, QIODevice *AStream);
    void GerarHTML();
    void GerarJPG();

    // The default instruction texts of a title (protest, negativation, abatement, the three
    // discounts, interest, fine, payment limit) appended to AStringList, which is not
    // cleared; nothing when ImprimirMensagemPadrao is off. An interest code given only as
    // CodigoMora is converted into the title's CodigoMoraJuros, and that stays.
    void AdicionarMensagensPadroes(TDOZuTitulo &Titulo, TStringList &AStringList);
    // The boletos through the linked mail component: recipients from sPara (split at ";"
    // when it holds one, else at ","; empty parts skipped), the bodies, the boleto's PDF
    // (or HTML) and the extra files as inline attachments, CC, BCC and reply-to, then Send.
    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem, bool EnviaPDF,
                     const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QStringList *AReplyTo = nullptr, const QStringList *sBCC = nullptr);
    // The recipients of a recipient text, as EnviarEmail adds them.
    static QStringList DestinatariosEmail(const QString &sPara);

    TDOZuAutenticarEvent OnAntesAutenticar;
    TDOZuDepoisAutenticarEvent OnDepoisAutenticar;
    TDOZuAutenticarEvent OnPrecisaAutenticar;
    TDOZuBancoEvento OnQuandoAlterarBanco;

    DOZU_PROPRIEDADE(bool, Homologacao, false)
    DOZU_PROPRIEDADE(QString, PrefixArqRemessa, QString())
    DOZU_PROPRIEDADE(QString, NomeArqRemessa, QString())
    DOZU_PROPRIEDADE(QString, DirArqRemessa, QString())
    DOZU_PROPRIEDADE(QString, NomeArqRetorno, QString())
    DOZU_PROPRIEDADE(QString, DirArqRetorno, QString())
    DOZU_PROPRIEDADE(int, NumeroArquivo, 0)
    DOZU_PROPRIEDADE(TDateTime, DataArquivo, 0)
    DOZU_PROPRIEDADE(TDateTime, DataCreditoLanc, 0)
    DOZU_PROPRIEDADE(bool, LeCedenteRetorno, false)
    DOZU_PROPRIEDADE(TDOZuLayoutRemessa, LayoutRemessa, c400)
    DOZU_PROPRIEDADE(bool, ImprimirMensagemPadrao, true)
    DOZU_PROPRIEDADE(bool, RemoveAcentosArqRemessa, false)
    DOZU_PROPRIEDADE(bool, LerNossoNumeroCompleto, false)
    DOZU_PROPRIEDADE(QString, KeySoftwareHouse, QString())

private:
    // The INI text of the settings (and titles) written over the file AInicial, when it exists.
    QString MontarIni(const QString &AInicial, bool SomenteConfig);
    // The remittance as bytes, after every check.
    QByteArray MontarRemessa(int ANumeroRemessa);
    std::unique_ptr<TBoletoWSInterface> CriarBoletoWS();
    TDOZuBoletoFCClass &ExigirImpressao() const;
    // Runs AAcao with the print component's index set to AIndice, then restores it.
    template <typename TAcao>
    auto ComIndice(int AIndice, TAcao AAcao);

    std::unique_ptr<TDOZuBanco> FBanco;
    std::unique_ptr<TDOZuCedente> FCedente;
    std::unique_ptr<DOZuBoleto::TConfiguracoes> FConfiguracoes;
    TListadeBoletos FListadeBoletos;
    TListaDOZuBoletoRetornoWS FListaConsultaRetornoWeb;
    QPointer<TDOZuBoletoFCClass> FDOZuBoletoFC;
    QPointer<TDOZuMail> FMAIL;
};
