/*
 * Builds and tears down the parts of the NF-e component, keeps its two-way link with the DANFE
 * report, classifies status codes and XML texts, and finds schemas and endpoints from the
 * settings. Enviar is the main path: it clears the last send, checks the size of the set, signs,
 * validates, hands the lot to the web services and prints what was confirmed. Inicializar must run
 * before the document set, the web services or the correction letters are used, because it creates
 * them.
 */
#include "TDOZuNFe.h"

#include "DOZuChaveAcesso.h"
#include "NFeWS_Comum.h"
#include "TCartaCorrecao.h"
#include "TNFe.h"
#include "TNFeWebServices.h"
#include "TNotasFiscais.h"
#include "dznConversao.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// Takes the first AInicio and the first AFim after it. A missing mark gives an empty text, the
// same result as an element with no content.
QString EntreMarcas(const QString &ATexto, const QString &AInicio, const QString &AFim)
{
    const qsizetype i = ATexto.indexOf(AInicio);
    if (i < 0)
        return QString();
    const qsizetype f = ATexto.indexOf(AFim, i + AInicio.size());
    return f < 0 ? QString() : ATexto.mid(i + AInicio.size(), f - i - AInicio.size());
}

// The result has exactly ATamanho characters: "12" at 4 becomes "0012", while a longer text keeps
// its left part, so "12345" at 4 becomes "1234".
QString ZerosAEsquerda(const QString &ATexto, int ATamanho)
{
    return ATexto.size() >= ATamanho ? ATexto.left(ATamanho) : QString(ATamanho - ATexto.size(), u'0') + ATexto;
}

} // namespace

TDOZuNFe::TDOZuNFe() = default;

TDOZuNFe::~TDOZuNFe()
{
    // The report may outlive this component, so it has to drop its pointer here.
    if (FDANFE)
        FDANFE->EsquecerDOZuNFe(this);
    // The calls and the documents point at the settings: they go first.
    FNotasFiscais.reset();
    FWebServices.reset();
}

void TDOZuNFe::SetDANFE(TDOZuNFeDANFE *AValue)
{
    if (AValue == FDANFE)
        return;
    TDOZuNFeDANFE *lAnterior = FDANFE.data();
    // The new value is stored before either report is told, so a call back into this method finds
    // nothing to change and returns at the check above.
    FDANFE = AValue;
    if (lAnterior)
        lAnterior->EsquecerDOZuNFe(this);
    if (AValue && AValue->DOZuNFe() != this)
        AValue->SetDOZuNFe(this);
}

namespace {

TDOZuNFeDANFE &DanfeAssociado(TDOZuNFeDANFE *ADanfe)
{
    if (!ADanfe)
        throw EDOZuNFeException(QStringLiteral("Componente DANFE não associado."));
    return *ADanfe;
}

}  // namespace

void TDOZuNFe::ImprimirEvento() { DanfeAssociado(DANFE()).ImprimirEVENTO(nullptr); }
void TDOZuNFe::ImprimirEventoPDF() { DanfeAssociado(DANFE()).ImprimirEVENTOPDF(nullptr); }
void TDOZuNFe::ImprimirInutilizacao() { DanfeAssociado(DANFE()).ImprimirINUTILIZACAO(nullptr); }
void TDOZuNFe::ImprimirInutilizacaoPDF() { DanfeAssociado(DANFE()).ImprimirINUTILIZACAOPDF(nullptr); }

void TDOZuNFe::Inicializar()
{
    TDOZuDFe::Inicializar();
    FNotasFiscais = std::make_unique<TNotasFiscais>(this);
    FCartaCorrecao = std::make_unique<TCartaCorrecao>();
    // Created after the document set, because the constructor of TWebServices already takes a
    // reference to it.
    FWebServices = std::make_unique<DOZuNFe::TWebServices>(this);
}

void TDOZuNFe::SetStatus(TStatusDOZuNFe stNewStatus)
{
    if (stNewStatus == FStatus)
        return;
    FStatus = stNewStatus;
    if (OnStatusChange)
        OnStatusChange();
}

void TDOZuNFe::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem,
                           const QStringList *sCC, const QStringList *Anexos, const QByteArray *StreamNFe,
                           const QString &NomeArq, const QStringList *sReplyTo, const QStringList *sBCC)
{
    SetStatus(stNFeEmail);
    // The guard brings the status back to idle even when sending the mail throws.
    const auto volta = qScopeGuard([this] { SetStatus(stIdle); });
    TDOZuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
}

bool TDOZuNFe::CstatConfirmada(int AValue) { return AValue == 100 || AValue == 120 || AValue == 150; }
bool TDOZuNFe::CstatProcessado(int AValue) { return CstatConfirmada(AValue); }
bool TDOZuNFe::CstatCancelada(int AValue)
{
    return AValue == 101 || AValue == 135 || AValue == 151 || AValue == 155;
}

bool TDOZuNFe::EhAutorizacao(TdznVersaoDF AVersao, TdznModeloDF AModelo, int AUFCodigo)
{
    // NFC-e in layout 3.10 uses the authorisation service except in the state with code 13, which
    // stays on the older reception service.
    if (AModelo == moNFCe && AVersao == ve310)
        return AUFCodigo != 13;
    return AVersao == ve310 || AVersao == ve400;
}

// The markers are tested in order and the first one found decides, so a text holding both infNFe
// and infEvento counts as a document. A text with no marker falls back to schNfe, and an event
// whose tpEvento is not listed is taken for a correction letter.
TSchemaNFe TDOZuNFe::IdentificaSchema(const QString &AXML)
{
    if (AXML.contains(QLatin1String("<infNFe")))
        return schNfe;
    if (AXML.contains(QLatin1String("<infCanc")))
        return schcancNFe;
    if (AXML.contains(QLatin1String("<infInut")))
        return schInutNFe;
    if (!AXML.contains(QLatin1String("<infEvento")))
        return schNfe;
    const QString tipo = EntreMarcas(AXML, QStringLiteral("<tpEvento>"), QStringLiteral("</tpEvento>")).trimmed();
    if (tipo == QLatin1String("110111"))
        return schEnvEventoCancNFe;
    if (tipo == QLatin1String("210200") || tipo == QLatin1String("210210") || tipo == QLatin1String("210220")
        || tipo == QLatin1String("210240"))
        return schEnvConfRecebto;
    if (tipo == QLatin1String("110140"))
        return schEnvEPEC;
    return schEnvCCe;
}

QString TDOZuNFe::NomeSchemaDoServico(const QString &NomeServico)
{
    bool ok = false;
    const TLayOut layout = ServicoToLayOut(ok, NomeServico);
    // The address keys (QR code, consultation page) name no schema.
    const TSchemaNFe schema = ok ? LayOutToSchema(layout) : schErro;
    return schema == schErro ? QString() : SchemaNFeToStr(schema);
}

QString TDOZuNFe::GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico)
{
    const QString stem = NomeSchemaDoServico(LayOutToServico(ALayOut));
    if (stem.isEmpty())
        return QString();
    double versao = VersaoServico;
    QString arquivo;
    LocalizarSchema(stem, versao, arquivo);
    return arquivo;
}

// Joins 35 characters and adds a check digit: state (2), emission type (1), recipient (14), total
// in cents (14), flags for ICMS and ST (1 each) and day of issue (2).
QString TDOZuNFe::GerarChaveContingencia(const TNFe &FNFe)
{
    const bool exterior = FNFe.Dest.EnderDest.UF == QLatin1String("EX");
    QString chave;
    if (exterior)
        chave = QStringLiteral("99");
    else {
        // The state is the first two digits of the seven-digit city code: 3550308 gives "35".
        // Padding first keeps the cut at the right place for a shorter number.
        const int cMun = FNFe.Ide.tpNF == tnSaida ? FNFe.Dest.EnderDest.cMun : FNFe.Emit.EnderEmit.cMun;
        chave = ZerosAEsquerda(QString::number(cMun), 7).left(2);
    }
    switch (FNFe.Ide.tpEmis) {
    case teContingencia: case teFSDA: case teSVCAN: case teSVCRS:
        chave += PcnTipoEmissaoParaTexto(FNFe.Ide.tpEmis);
        break;
    default:
        chave += QLatin1Char('0');
    }
    chave += exterior ? QString(14, u'0') : ZerosAEsquerda(FNFe.Dest.CNPJCPF.trimmed(), 14);
    // Rounding is needed because 1.15 * 100 falls just below 115 in a double, and a plain cast
    // would give 114 cents.
    const qint64 centavos = qint64(std::nearbyint(FNFe.Total.ICMSTot.vNF.ToDouble() * 100));
    chave += ZerosAEsquerda(QString::number(centavos), 14);
    chave += FNFe.Total.ICMSTot.vICMS.ToDouble() != 0 ? QLatin1Char('1') : QLatin1Char('2');
    chave += FNFe.Total.ICMSTot.vST.ToDouble() != 0 ? QLatin1Char('1') : QLatin1Char('2');
    chave += FormatDateTime(QStringLiteral("dd"), FNFe.Ide.dEmi);

    // Modulo 11 with weights running from 2 to 9 starting at the right. A sum of 40 leaves 7 and
    // gives the digit 4; remainders 0 and 1 give 0, since 11 minus them would have two digits.
    static const char kPesos[] = "43298765432987654329876543298765432";
    int soma = 0;
    for (int i = 0; i < 35 && i < chave.size(); ++i)
        soma += (chave.at(i).toUpper().unicode() - '0') * (kPesos[i] - '0');
    const int resto = soma % 11;
    return chave + QString::number(resto <= 1 ? 0 : 11 - resto);
}

void TDOZuNFe::LerServicoDeParams(TLayOut LayOutServico, double &Versao, QString &URL, QString &Servico,
                                  QString &SoapAction)
{
    TConfiguracoesNFe &c = Configuracoes();
    const QString autoridade = NFeWS::AutoridadeDaEmissao(c.Geral().FormaEmissao(), c.WebServices().UF());
    // What the caller passes in Versao is ignored: the search starts from the configured layout.
    Versao = VersaoDFToDbl(c.Geral().VersaoDF());
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    TDOZuDFe::LerServicoDeParams(GetNomeModeloDFe(), autoridade, c.WebServices().Ambiente(),
                                 LayOutToServico(LayOutServico), Versao, URL, Servico, SoapAction);
}

QString TDOZuNFe::LerVersaoDeParams(TLayOut LayOutServico)
{
    TConfiguracoesNFe &c = Configuracoes();
    const double versao = TDOZuDFe::LerVersaoDeParams(GetNomeModeloDFe(), c.WebServices().UF(),
                                                      c.WebServices().Ambiente(), LayOutToServico(LayOutServico),
                                                      VersaoDFToDbl(c.Geral().VersaoDF()));
    return NFeWS::VersaoComPonto(versao);
}

bool TDOZuNFe::Enviar(const QString &ALote, bool Imprimir, bool Sincrono, bool Zipado)
{
    // Cleared before the checks, so that a set refused below does not leave the previous lot's
    // result to be read as its own.
    WebServices().Enviar().Clear();
    WebServices().Retorno().Clear();

    const int n = NotasFiscais().Count();
    if (n <= 0)
        GerarException(QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    if (n > 50)
        GerarException(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. "
                                      "Quantidade atual: ")
                       + QString::number(n));

    // The NF-e schema requires the signature element, so signing has to come before validation.
    NotasFiscais().Assinar();
    NotasFiscais().Validar();
    const bool resultado = WebServices().Envia(ALote, Sincrono, Zipado);

    if (Imprimir && DANFE())
        for (int i = 0; i < NotasFiscais().Count(); ++i)
            if (NotasFiscais()[i].Confirmada())
                NotasFiscais()[i].Imprimir();
    return resultado;
}

bool TDOZuNFe::Enviar(qint64 ALote, bool Imprimir, bool Sincrono, bool Zipado)
{
    return Enviar(QString::number(ALote), Imprimir, Sincrono, Zipado);
}

QString TDOZuNFe::GetNomeModeloDFe() { return ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()); }

QString TDOZuNFe::GetNameSpaceURI() { return QString::fromLatin1(kNameSpaceNFeNacional); }
