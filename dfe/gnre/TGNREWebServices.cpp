/*
 * Talks to the GNRE web services: sends a batch of guides, fetches its result, asks for a state's
 * field rules and passes a ready-made message through. Each service supplies steps to
 * TDFeWebService, such as the address, the SOAP action, the message and the reading of the answer.
 * TWebServices::Envia joins two of them: the receipt number from TGNRERecepcao goes to
 * TGNRERetRecepcao, which waits, repeats the query and saves the returned guides. Both work on the
 * owner's guide list, and results are matched to it by position.
 */
#include "dfe/gnre/TGNREWebServices.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>

#include "dfe/gnre/GNREComum.h"
#include "dfe/gnre/TConsResLoteGNRE.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGuias.h"
#include "Windows1252.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// 300 * 1024 = 307200, compared in TGNRERecepcao::DefinirDadosMsg with the length of the whole
// message, wrapper included.
constexpr int kLimiteDadosMsg = 300 * 1024;

// An empty folder stays empty, because a separator added to it would name the root folder. " /gnre
// " becomes "/gnre/", and a path that already ends in a slash gets no second one.
QString ComSeparador(QString APasta)
{
    APasta = APasta.trimmed();
    if (!APasta.isEmpty() && !APasta.endsWith(QLatin1Char('/')))
        APasta += QLatin1Char('/');
    return APasta;
}

// A name taken from the authority's answer becomes part of a file name: only plain
// characters, so an answer can never lead a file outside its folder.
QString NomeDaResposta(const QString &ANome)
{
    // At least one character is required, so an empty name raises too. The pattern allows dots,
    // which is why ".." is refused by a separate test.
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z ._-]+$"));
    if (!re.match(ANome).hasMatch() || ANome.contains(QLatin1String("..")))
        throw EDOZuGNREException(QStringLiteral("Nome de arquivo inválido na resposta do GNRE: \"%1\"").arg(ANome));
    return ANome;
}

bool GravarArquivo(const QString &ANome, const QByteArray &ADados)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier file of that name as it was. Failure raises; the result is never false.
    QSaveFile f(ANome);
    if (!f.open(QIODevice::WriteOnly) || f.write(ADados) != ADados.size() || !f.commit())
        throw EDOZuGNREException(QStringLiteral("Não foi possível gravar o arquivo: ") + ANome);
    return true;
}

QString DataHoraOuVazio(TDateTime AValor)
{
    // In this format nn stands for minutes, since mm is the month.
    return AValor == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), AValor);
}

} // namespace

// ---------------------------------------------------------------- TGNREWebService

TGNREWebService::TGNREWebService(TDOZuGNRE *AOwner) : TDFeWebService(AOwner), FPGNREOwner(AOwner)
{
    // The derived services keep these header and body names; the layout is a starting value that
    // their Clear or DefinirURL can replace.
    FPLayout = LayGNRERecepcao;
    FPHeaderElement = QStringLiteral("gnreCabecMsg");
    FPBodyElement = QStringLiteral("gnreDadosMsg");
}

TConfiguracoesGNRE &TGNREWebService::ConfigGNRE() const { return FPGNREOwner->Configuracoes(); }

// Derived Clear methods call this first and then set their own FPStatus; the other way round the
// status would end as stGNREIdle. Use of the certificate on the HTTP connection is switched on
// again each time.
void TGNREWebService::Clear()
{
    TDFeWebService::Clear();
    FPStatus = stGNREIdle;
    if (FPGNREOwner)
        FPGNREOwner->SSL()->SetUseCertificateHTTP(true);
}

void TGNREWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    // The owner shows this service's status from here until FinalizarServico sets it back to idle.
    FPGNREOwner->SetStatus(FPStatus);
}

void TGNREWebService::DefinirURL()
{
    double versao = 0;
    FPVersaoServico.clear();
    FPURL.clear();
    FPGNREOwner->LerServicoDeParams(FPLayout, versao, FPURL);
    FPVersaoServico = GNRE::VersaoComPonto(versao);
}

// Finds the address and version of one national service. versao goes in as the number of the
// configured layout, and its value after the call becomes FPVersaoServico. The layout is also kept
// in FPLayout, which GerarVersaoDadosSoap uses when the version is empty.
void TGNREWebService::DefinirURLDoServico(TLayOutGNRE ALayout)
{
    double versao = VersaoGNREParaNumero(ConfigGNRE().Geral().VersaoDF());
    FPVersaoServico.clear();
    FPURL.clear();
    FPLayout = ALayout;
    // The national services answer every state from the one section of Pernambuco.
    FPGNREOwner->TDOZuDFe::LerServicoDeParams(QStringLiteral("GNRE"), QStringLiteral("PE"),
                                              ConfigGNRE().WebServices().Ambiente(), LayoutGNREParaServico(ALayout),
                                              versao, FPURL);
    FPVersaoServico = GNRE::VersaoComPonto(versao);
}

void TGNREWebService::FinalizarServico() { FPGNREOwner->SetStatus(stGNREIdle); }

// Base of the service names, which double as SOAP actions; the service's address is kept apart, in
// FPURL.
QString TGNREWebService::UrlBaseServico() const
{
    return FPGNREOwner->GetNameSpaceURI() + QStringLiteral("/webservice/");
}

QString TGNREWebService::GerarVersaoDadosSoap()
{
    // The parameters are consulted only when no version has been set yet, and the version found is
    // kept for later calls.
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = FPGNREOwner->LerVersaoDeParams(FPLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

QString TGNREWebService::LerConteudo(const QByteArray &AElemento)
{
    // FPRetWS keeps the element's content as it was cut from the answer, while the decoded text is
    // returned for the reader.
    FPRetWS = GNRE::ConteudoDoElemento(FPRetornoWS, AElemento);
    return GNRE::DecodificarResposta(FPRetWS);
}

// ---------------------------------------------------------------- TGNRERecepcao

TGNRERecepcao::TGNRERecepcao(TDOZuGNRE *AOwner, TGuias &AGuias) : TGNREWebService(AOwner), FGuias(AGuias)
{
    // Named with its class because overrides of a derived class are not reached from a
    // constructor. The call is needed: it creates FGNRERetorno, which the other methods use
    // without a null test.
    TGNRERecepcao::Clear();
}

void TGNRERecepcao::Clear()
{
    TGNREWebService::Clear();
    FPStatus = stGNRERecepcao;
    FPLayout = LayGNRERecepcao;
    FPArqEnv = QStringLiteral("env-lot");
    FPArqResp = QStringLiteral("rec");
    numero.clear();
    descricao.clear();
    tempoEstimadoProc = 0;
    codigo = 0;
    dataHoraRecibo = 0;
    // Without a configuration Ambiente and FcUF keep the values they had.
    if (FPConfiguracoes) {
        Ambiente = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    // A new reader leaves nothing of an earlier answer behind; references into the old one end
    // here.
    FGNRERetorno = std::make_unique<TTretLote_GNRE>();
}

void TGNRERecepcao::DefinirServicoEAction()
{
    FPServico = UrlBaseServico() + QStringLiteral("GnreLoteRecepcao");
    FPSoapAction = FPServico;
}

void TGNRERecepcao::DefinirURL()
{
    // Read from the configuration again, so a change made after Clear takes effect.
    Ambiente = ConfigGNRE().WebServices().Ambiente();
    DefinirURLDoServico(LayGNRERecepcao);
}

// Joins the signed guides, in list order, inside one TLote_GNRE element. The versao attribute is
// added for layout 2.00 only.
void TGNRERecepcao::DefinirDadosMsg()
{
    QString guias;
    for (int i = 0; i < FGuias.Count(); ++i) {
        QString xml = FGuias.Items(i).XMLAssinado();
        // An XML declaration is allowed only at the start of a document, so one left inside the
        // batch would make it malformed. The cut includes the two closing characters: with the
        // opening at 0 and the closing at 36, 38 characters go. A declaration without its end is
        // left in place.
        const qsizetype a = xml.indexOf(QLatin1String("<?"));
        if (a >= 0) {
            const qsizetype f = xml.indexOf(QLatin1String("?>"), a);
            if (f >= 0)
                xml.remove(a, f + 2 - a);
        }
        guias += xml;
    }
    const bool v2 = ConfigGNRE().Geral().VersaoDF() == ve200;
    const QString dados = QStringLiteral("<TLote_GNRE %1xmlns=\"%2\"><guias>")
                              .arg(v2 ? QStringLiteral("versao=\"2.00\" ") : QString(), GNREOwner()->GetNameSpaceURI()) +
                          guias + QStringLiteral("</guias></TLote_GNRE>");
    // The size shown is rounded down by integer division: a length of 320000 is reported as 312.
    if (dados.size() > kLimiteDadosMsg)
        GerarException(QStringLiteral("Tamanho do XML de Dados superior a 300 Kbytes. Tamanho atual: %1 Kbytes")
                           .arg(dados.size() / 1024));
    FPDadosMsg = dados.toUtf8();
}

// Only code 100 counts as an accepted batch. numero is the receipt that TWebServices::Envia hands
// to the result query, and the description goes to FPMsg whatever the code.
bool TGNRERecepcao::TratarResposta()
{
    FGNRERetorno->Leitor().Arquivo = LerConteudo("processarResponse");
    FGNRERetorno->LerXml();
    codigo = FGNRERetorno->codigo;
    descricao = FGNRERetorno->descricao;
    numero = FGNRERetorno->numero;
    dataHoraRecibo = FGNRERetorno->dataHoraRecibo;
    tempoEstimadoProc = FGNRERetorno->tempoEstimadoProc;
    FPMsg = descricao;
    return codigo == 100;
}

QString TGNRERecepcao::GerarMsgLog()
{
    // A receipt time of 0 is logged as blank text instead of a date.
    const TTretLote_GNRE &r = *FGNRERetorno;
    return QStringLiteral("Ambiente: %1 \r\nStatus Código: %2 \r\nStatus Descrição: %3 \r\nRecibo: %4 \r\n"
                          "Recebimento: %5 \r\nTempo Médio: %6 \r\n")
        .arg(GNRE::AmbienteTexto(r.Ambiente))
        .arg(r.codigo)
        .arg(r.descricao, r.numero, DataHoraOuVazio(r.dataHoraRecibo))
        .arg(r.tempoEstimadoProc);
}

// ---------------------------------------------------------------- batch result

TGNRERetRecepcaoBase::TGNRERetRecepcaoBase(TDOZuGNRE *AOwner, TGuias &AGuias) : TGNREWebService(AOwner), FGuias(AGuias)
{
    TGNRERetRecepcaoBase::Clear();
}

// numeroRecibo is an input and is left as it is, because the query can be repeated with the same
// receipt.
void TGNRERetRecepcaoBase::Clear()
{
    TGNREWebService::Clear();
    FPStatus = stGNRERetRecepcao;
    FPLayout = LayGNRERetRecepcao;
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    codigo = 0;
    resultado.clear();
    descricao.clear();
    protocolo.clear();
    if (FPConfiguracoes) {
        Ambiente = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    FGNRERetorno = std::make_unique<TTResultLote_GNRE>();
}

void TGNRERetRecepcaoBase::DefinirServicoEAction()
{
    FPServico = UrlBaseServico() + QStringLiteral("GnreResultadoLote");
    FPSoapAction = FPServico;
}

void TGNRERetRecepcaoBase::DefinirURL()
{
    Ambiente = ConfigGNRE().WebServices().Ambiente();
    DefinirURLDoServico(LayGNRERetRecepcao);
}

void TGNRERetRecepcaoBase::DefinirDadosMsg()
{
    // The request is built from Ambiente, which DefinirURL refreshes, and from the receipt number
    // set by the caller. IncluirPDF decides whether the PDF of the guides is asked for too.
    TConsResLoteGNRE pedido;
    pedido.ambiente = Ambiente;
    pedido.numeroRecibo = numeroRecibo;
    pedido.IncluirPDFGuias = IncluirPDF();
    pedido.GerarXML();
    FPDadosMsg = pedido.Gerador().ArquivoFormatoXML.toUtf8();
}

// Shared by the polling service and TGNRERecibo. Both ignore the returned parse result and judge
// the answer by codigo alone.
bool TGNRERetRecepcaoBase::LerResposta()
{
    FGNRERetorno->Leitor().Arquivo = LerConteudo("gnreRespostaMsg");
    const bool lido = FGNRERetorno->LerXml();
    Ambiente = FGNRERetorno->ambiente;
    codigo = FGNRERetorno->codigo;
    descricao = FGNRERetorno->descricao;
    resultado = FGNRERetorno->resultado;
    return lido;
}

QString TGNRERetRecepcaoBase::GerarMsgLog()
{
    const TTResultLote_GNRE &r = *FGNRERetorno;
    return QStringLiteral("Ambiente: %1 \r\nStatus Código: %2 \r\nStatus Descrição: %3 \r\n")
        .arg(GNRE::AmbienteTexto(r.ambiente))
        .arg(r.codigo)
        .arg(r.descricao);
}

// True here means "ask again", not success: Executar repeats the query while the batch code is 401
// or 0, and 0 is also the value Clear sets. The final code 402 gives false.
bool TGNRERetRecepcao::TratarResposta()
{
    LerResposta();
    QStringList motivos;
    // Each reason ends in a carriage return and the list is joined by CRLF; the trim removes the
    // ending of the last one. Description X with reasons a and b gives X, CR, a, CR, CR, LF, b.
    for (const TRejeicaoGuiaCollectionItem &r : FGNRERetorno->resRejeicaoGuia)
        motivos << r.DescMotivoRejeicao.trimmed() + QLatin1Char('\r');
    FPMsg = descricao + QLatin1Char('\r') + motivos.join(kCRLF).trimmed();
    return codigo == 401 || codigo == 0;
}

// Puts a waiting loop around the base class's run, whose result it reads as "ask again". Its own
// result has the usual sense: true when the final answer was obtained and at least one guide was
// handled.
bool TGNRERetRecepcao::Executar()
{
    TDOZuGNRE *owner = GNREOwner();
    owner->SetStatus(stGNRERetRecepcao);
    // Runs on every way out, an exception included, so the owner does not stay in the busy status.
    const auto volta = qScopeGuard([owner] { owner->SetStatus(stGNREIdle); });
    const TWebServicesConf &ws = ConfigGNRE().WebServices();
    // Takes the longer of the configured wait and the authority's estimate: 5000 against 8000
    // waits 8000. A negative estimate is raised to 0 first, since converted to unsigned it would
    // become an enormous wait.
    const quint32 espera = ws.AguardarConsultaRet() < quint32(std::max(tempoEstimadoProc, 0))
                               ? quint32(tempoEstimadoProc)
                               : ws.AguardarConsultaRet();
    // Intervals configured below 1000 are raised to 1000, so the service is not queried in a tight
    // loop.
    const quint32 pausa = ws.IntervaloTentativas() > 1000 ? ws.IntervaloTentativas() : 1000;
    owner->Aguardar(espera);
    bool repetir = TDFeWebService::Executar();
    // Tentativas counts the repeats and not the first query: with 5, the batch is asked for up to
    // six times.
    for (int pausas = 0; repetir && pausas < ws.Tentativas(); ++pausas) {
        owner->Aguardar(pausa);
        repetir = TDFeWebService::Executar();
    }
    // This is also the way out when the repeats run out with the batch still at 401; FPMsg then
    // holds the last description.
    if (codigo != 402)
        return false;
    return TratarResultadoFinal();
}

// Pairs guide i of the batch with result i and saves it in the form its layout calls for: an XML
// file for 2.00, a text record for 1.00. An empty guide list gives false.
bool TGNRERetRecepcao::TratarResultadoFinal()
{
    bool r = false;
    TTResultLote_GNRE &res = *FGNRERetorno;
    const bool porVencimento = ConfigGNRE().Arquivos().EmissaoPathGNRE();
    bool pdfSalvo = false;
    for (int i = 0; i < FGuias.Count(); ++i) {
        // The answer must carry one result per guide sent; the results before the missing
        // one are kept.
        if (i >= res.resGuia.Count())
            GerarException(QStringLiteral("O resultado do lote %1 não traz a guia %2: %3 guias enviadas, %4 resultados.")
                               .arg(numeroRecibo)
                               .arg(i + 1)
                               .arg(FGuias.Count())
                               .arg(res.resGuia.Count()));
        if (i >= res.resGuia.Count())
            return r;
        TGuiaCollectionItem &g = res.resGuia.Items(i);
        r = true;
        if (g.Versao != ve100) {
            // This date is what GetPathGNRE receives for the folder: the present moment, or the
            // due date when the configuration asks for it. "31/01/2025" and "2025-01-31" are both
            // understood; other text leaves the present moment.
            TDateTime data = Now();
            if (porVencimento) {
                QDate d = QDate::fromString(g.DataVencimento, QStringLiteral("dd/MM/yyyy"));
                if (!d.isValid())
                    d = QDate::fromString(g.DataVencimento, Qt::ISODate);
                if (d.isValid())
                    data = EncodeDate(d.year(), d.month(), d.day());
            }
            SalvarXML(g.XML, g.NumeroControle, data, g.DocEmitente, QString(), i);
            // One PDF comes with the whole answer, so it is saved once, under the control number
            // and date of the first layout 2.00 guide.
            if (!pdfSalvo && !res.pdfGuias.isEmpty())
                SalvarPDF(res.pdfGuias, g.NumeroControle, data, g.DocEmitente, QString());
            pdfSalvo = true;
        } else {
            SalvarTXT(g.TXT, i);
        }
    }
    return r;
}

// Returns true also when there is nothing to write: the record does not start with 1, its sixth
// character is not 0, or saving text files is switched off.
bool TGNRERetRecepcao::SalvarTXT(const QString &AResultado, int Item)
{
    if (!AResultado.startsWith(QLatin1Char('1')) || AResultado.mid(5, 1).trimmed() != QLatin1String("0"))
        return true;
    TArquivosConfGNRE &a = ConfigGNRE().Arquivos();
    if (!a.SalvarTXT())
        return true;
    // mid counts from 0, so this takes characters 979 to 1026 of the record. A record too short to
    // reach them gives an empty name, and NomeDaResposta raises.
    const QString numero = NomeDaResposta(AResultado.mid(978, 48));
    const QString pasta = ComSeparador(a.PathArqTXT());
    // With no folder configured the name stays relative to the current directory.
    if (!pasta.isEmpty())
        QDir().mkpath(pasta);
    const QString nome = pasta + numero + QStringLiteral("-guia.txt");
    // Set before the file is written, so the result carries the name even if the write raises.
    FGNRERetorno->resGuia.Items(Item).NomeArq = nome;
    // The text file is Windows-1252 with a line end added, while the XML files are written as
    // UTF-8.
    return GravarArquivo(nome, ToWindows1252(AResultado + kCRLF));
}

// Item is the position in resGuia whose NomeArq receives the path. With saving switched off that
// name is not set, and the result is still true.
bool TGNRERetRecepcao::SalvarXML(const QString &AGuia, const QString &ANumero, TDateTime aData, const QString &aCNPJ,
                                 const QString &aIE, int Item)
{
    TArquivosConfGNRE &a = ConfigGNRE().Arquivos();
    if (!a.Salvar())
        return true;
    const QString nome = ComSeparador(a.GetPathGNRE(aData, aCNPJ, aIE)) + NomeDaResposta(ANumero) + QStringLiteral("-guia.xml");
    FGNRERetorno->resGuia.Items(Item).NomeArq = nome;
    return GNREOwner()->Gravar(nome, AGuia.toUtf8(), QString(), true);
}

bool TGNRERetRecepcao::SalvarPDF(const QString &AGuia, const QString &ANumero, TDateTime aData, const QString &aCNPJ,
                                 const QString &aIE)
{
    const QByteArray pdf = QByteArray::fromBase64(AGuia.toLatin1());
    TArquivosConfGNRE &a = ConfigGNRE().Arquivos();
    if (!a.Salvar())
        return true;
    const QString nome = ComSeparador(a.GetPathGNRE(aData, aCNPJ, aIE)) + NomeDaResposta(ANumero) + QStringLiteral("-guias.pdf");
    // Text that decodes to no bytes does not replace a PDF saved earlier under the same name.
    if (pdf.isEmpty() && QFile::exists(nome))
        return true;
    return GravarArquivo(nome, pdf);
}

// A single query for a known receipt, with no waiting, no repeats and no files saved. Here true
// does mean success, the opposite of TGNRERetRecepcao.
bool TGNRERecibo::TratarResposta()
{
    LerResposta();
    FPMsg = descricao;
    return codigo == 402;
}

// ---------------------------------------------------------------- TGNREConsultaUF

TGNREConsultaUF::TGNREConsultaUF(TDOZuGNRE *AOwner) : TGNREWebService(AOwner) { TGNREConsultaUF::Clear(); }

// Uf and receita are the question being asked and are not cleared.
void TGNREConsultaUF::Clear()
{
    TGNREWebService::Clear();
    FPStatus = stGNREConsultaConfigUF;
    FPLayout = LayGNRERetRecepcao;
    FPArqEnv = QStringLiteral("ped-cfg");
    FPArqResp = QStringLiteral("cfg");
    codigo = 0;
    descricao.clear();
    // TratarResposta copies these fields from the reader. A field added there must be cleared here
    // as well, or it could still show the rule of a state asked for earlier.
    for (QString *s : {&exigeReceita, &exigeUfFavorecida, &exigeContribuinteEmitente, &exigeDataVencimento,
                       &exigeDocumentoOrigem, &exigePeriodoApuracao, &exigeDetalhamentoReceita, &exigeDataPagamento,
                       &exigePeriodoReferencia, &exigeContribuinteDestinatario, &exigeParcela, &exigeProduto,
                       &exigeConvenio})
        s->clear();
    if (FPConfiguracoes) {
        Ambiente = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    FGNRERetorno = std::make_unique<TTConfigUf>();
}

void TGNREConsultaUF::DefinirServicoEAction()
{
    FPServico = UrlBaseServico() + QStringLiteral("GnreConfigUF");
    FPSoapAction = FPServico;
}

void TGNREConsultaUF::DefinirURL()
{
    Ambiente = ConfigGNRE().WebServices().Ambiente();
    DefinirURLDoServico(LayGNREConsultaConfigUF);
}

void TGNREConsultaUF::DefinirDadosMsg()
{
    TConsConfigUF pedido;
    pedido.UF = Uf;
    pedido.Ambiente = Ambiente;
    pedido.Receita = receita;
    pedido.GerarXML();
    FPDadosMsg = pedido.Gerador().ArquivoFormatoXML.toUtf8();
}

bool TGNREConsultaUF::TratarResposta()
{
    TTConfigUf &r = *FGNRERetorno;
    r.Leitor().Arquivo = LerConteudo("gnreRespostaMsg");
    r.LerXml();
    Ambiente = r.Ambiente;
    codigo = r.codigo;
    // Some answers arrive encoded twice: decoded again only when that gives valid UTF-8,
    // so a description read right the first time keeps its accents.
    descricao = r.descricao;
    // Turning the text back into bytes and reading them as UTF-8 undoes one encoding: "Ã§" gives
    // the bytes C3 A7 and then "ç". A correct "ção" gives E7 E3 6F, which is not valid UTF-8, so a
    // replacement character appears and the text is kept.
    const QByteArray bytes = ToWindows1252(descricao);
    const QString outra = QString::fromUtf8(bytes);
    if (outra != descricao && !outra.contains(QChar::ReplacementCharacter))
        descricao = outra;
    exigeReceita = r.exigeReceita;
    exigeUfFavorecida = r.exigeUfFavorecida;
    exigeContribuinteEmitente = r.exigeContribuinteEmitente;
    exigeDataVencimento = r.exigeDataVencimento;
    exigeDocumentoOrigem = r.exigeDocumentoOrigem;
    exigePeriodoApuracao = r.exigePeriodoApuracao;
    exigeDetalhamentoReceita = r.exigeDetalhamentoReceita;
    exigeDataPagamento = r.exigeDataPagamento;
    exigePeriodoReferencia = r.exigePeriodoReferencia;
    exigeContribuinteDestinatario = r.exigeContribuinteDestinatario;
    exigeParcela = r.exigeParcela;
    exigeProduto = r.exigeProduto;
    exigeConvenio = r.exigeConvenio;
    // The requested state is kept when the answer names none.
    Uf = r.Uf.isEmpty() ? Uf : r.Uf;
    FPMsg = descricao;
    // Code 450 alone counts as success; the fields above are filled in whatever the code.
    return codigo == 450;
}

QString TGNREConsultaUF::GerarMsgLog()
{
    const TTConfigUf &r = *FGNRERetorno;
    return QStringLiteral("Ambiente: %1 \r\nStatus Código: %2 \r\nStatus Descrição: %3 \r\n")
        .arg(GNRE::AmbienteTexto(r.Ambiente))
        .arg(r.codigo)
        .arg(r.descricao);
}

// ---------------------------------------------------------------- TGNREEnvioWebService

TGNREEnvioWebService::TGNREEnvioWebService(TDOZuGNRE *AOwner) : TGNREWebService(AOwner)
{
    TGNREEnvioWebService::Clear();
}

// XMLEnvio, URLEnvio and SoapActionEnvio come from the caller and are left as they are.
void TGNREEnvioWebService::Clear()
{
    TGNREWebService::Clear();
    FPStatus = stEnvioWebService;
    FVersao.clear();
}

void TGNREEnvioWebService::DefinirServicoEAction()
{
    FPServico = SoapActionEnvio;
    FPSoapAction = SoapActionEnvio;
}

// The address is the caller's, with no lookup in the service parameters.
void TGNREEnvioWebService::DefinirURL() { FPURL = URLEnvio; }

void TGNREEnvioWebService::DefinirDadosMsg()
{
    // Takes the first versao attribute in the text, in single or double quotes: versao = '2.00'
    // gives 2.00. With none, FVersao is empty and the SOAP header gets an empty versaoDados.
    static const QRegularExpression re(QStringLiteral("versao\\s*=\\s*[\"']([^\"']*)[\"']"));
    const auto m = re.match(XMLEnvio);
    FVersao = m.hasMatch() ? m.captured(1) : QString();
    FPDadosMsg = XMLEnvio.toUtf8();
}

bool TGNREEnvioWebService::TratarResposta()
{
    // No answer code is interpreted: what the SOAP body holds goes to FPRetWS for the caller to
    // read, and the result is true in any case.
    FPRetWS = GNRE::ConteudoDoElemento(QString::fromUtf8(FPRetornoWS), QStringLiteral("soap:Body")).toUtf8();
    return true;
}

// The message names the service called; the text of the exception is not included.
QString TGNREEnvioWebService::GerarMsgErro(const Exception &)
{
    return QStringLiteral("WebService: ") + FPServico + kCRLF + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

QString TGNREEnvioWebService::GerarVersaoDadosSoap()
{
    // Uses the version found in the message itself, so DefinirDadosMsg must have run before this.
    return QStringLiteral("<versaoDados>") + FVersao + QStringLiteral("</versaoDados>");
}

// ---------------------------------------------------------------- TWebServices

namespace DOZuGNRE {

// Three of the services receive the owner's guide list here, so AOwner->Guias() must be ready
// before this object is built.
TWebServices::TWebServices(TDOZuGNRE *AOwner)
    : FOwner(AOwner),
      FEnviar(std::make_unique<TGNRERecepcao>(AOwner, AOwner->Guias())),
      FRetorno(std::make_unique<TGNRERetRecepcao>(AOwner, AOwner->Guias())),
      FRecibo(std::make_unique<TGNRERecibo>(AOwner, AOwner->Guias())),
      FConsultaUF(std::make_unique<TGNREConsultaUF>(AOwner))
{
}

TWebServices::~TWebServices() = default;

// Sends the batch and then fetches its result, in that order because the query needs the receipt
// number from the sending. A failing step goes to GerarException with that service's message.
bool TWebServices::Envia()
{
    if (!FEnviar->Executar())
        FOwner->GerarException(FEnviar->Msg());
    FRetorno->numeroRecibo = FEnviar->numero;
    // An accepted batch that came without a receipt number skips the result query and still
    // returns true.
    if (!FRetorno->numeroRecibo.isEmpty() && !FRetorno->Executar())
        FOwner->GerarException(FRetorno->Msg());
    return true;
}

// Asks once for an earlier batch through TGNRERecibo, so a batch still in processing counts as a
// failure here instead of being waited for.
bool TWebServices::ConsultaResultadoLote(const QString &ANumRecibo)
{
    FRecibo->numeroRecibo = ANumRecibo;
    if (!FRecibo->Executar())
        FOwner->GerarException(FRecibo->Msg());
    return true;
}

} // namespace DOZuGNRE
