/*
 * Builds, signs, checks, loads, saves and prints NF-e documents, one at a time or as an owned set.
 * Each document keeps one TNFe model, shared by its writer and its reader, next to two texts:
 * FXMLOriginal, the current XML, and FXMLAssinado, filled only while that XML carries a signature
 * value. Generating or reading goes through SetXMLOriginal, which keeps the two in step; signing
 * generates first, then copies the signature back into the model. Schema check, signature check
 * and lot assembly all work on the NFe element cut from these texts. The set splits incoming text
 * into documents and repeats calls over them.
 */
#include "TNotasFiscais.h"

#include "DOZuChaveAcesso.h"
#include "DOZuDFeXmlDireto.h"
#include "DOZuXmlDocument.h"
#include "TDOZuNFeDANFE.h"
#include "TDOZuNFe.h"
#include "TNFeXmlReader.h"
#include "TNFeXmlWriter.h"
#include "StrUtils.h"
#include "dznAuxiliar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPointer>
#include <QScopeGuard>
#include <QStringDecoder>
#include "TStringList.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// A signature template written before signing (empty values) does not make a text signed.
bool TemAssinatura(const QByteArray &AXml)
{
    // Three outcomes: "<SignatureValue/>" has '/' just before the '>',
    // "<SignatureValue></SignatureValue>" has '<' just after it, and both count as unsigned;
    // "<SignatureValue>abc" counts as signed. The bounds test comes first, so a text ending at the
    // '>' is never read past its end.
    const qsizetype valor = IndexOfAsciiText(AXml, "<signaturevalue");
    if (valor < 0)
        return false;
    const qsizetype fim = AXml.indexOf('>', valor);
    return fim > 0 && fim + 1 < AXml.size() && AXml.at(fim - 1) != '/' && AXml.at(fim + 1) != '<';
}

// Where an element's tag starts and where it ends, whatever prefix it was written with.
struct TMarcaXml {
    // Both stay -1 when no tag was found, so callers test Inicio < 0 before they use either
    // position.
    qsizetype Inicio = -1;
    qsizetype Fim = -1;  // just past its '>'
};

// A ':' does not end the name: AcharMarca needs prefix and local name together before it can drop
// the prefix.
bool ContinuaNome(char c) { return c != '>' && c != '/' && c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

// The first tag (opening when AFechamento is false) whose local name is ANome.
TMarcaXml AcharMarca(const QByteArray &ATexto, QByteArrayView ANome, bool AFechamento)
{
    // Walks from one '<' to the next and compares whole local names, so a search for "NFe" accepts
    // "<NFe" and "<ns:NFe" but passes over "<infNFe" and "<nfeProc". The comparison is
    // case-sensitive.
    for (qsizetype i = ATexto.indexOf('<'); i >= 0; i = ATexto.indexOf('<', i + 1)) {
        qsizetype p = i + 1;
        if (p < ATexto.size() && ATexto.at(p) == '/') {
            if (!AFechamento)
                continue;
            ++p;
        } else if (AFechamento) {
            continue;
        }
        qsizetype f = p;
        while (f < ATexto.size() && ContinuaNome(ATexto.at(f)))
            ++f;
        QByteArrayView nome(ATexto.constData() + p, f - p);
        if (const qsizetype dois = nome.indexOf(':'); dois >= 0)
            nome = nome.sliced(dois + 1);
        if (nome != ANome)
            continue;
        // The name may be followed by attributes, so the end is searched from there. A tag cut off
        // before its '>' counts as not found.
        const qsizetype fecha = ATexto.indexOf('>', f);
        if (fecha < 0)
            return {};
        return {i, fecha + 1};
    }
    return {};
}

qsizetype AcharAbertura(const QByteArray &ATexto, QByteArrayView ANome)
{
    return AcharMarca(ATexto, ANome, false).Inicio;
}

TMarcaXml AcharFechamento(const QByteArray &ATexto, QByteArrayView ANome) { return AcharMarca(ATexto, ANome, true); }

// Takes the first AInicio and the first AFim after it, and returns what lies between, trimmed. A
// missing marker gives an empty string, not an error.
QString EntreMarcas(const QByteArray &ATexto, const QByteArray &AInicio, const QByteArray &AFim)
{
    const qsizetype i = ATexto.indexOf(AInicio);
    if (i < 0)
        return QString();
    const qsizetype f = ATexto.indexOf(AFim, i + AInicio.size());
    return f < 0 ? QString() : QString::fromUtf8(ATexto.mid(i + AInicio.size(), f - i - AInicio.size())).trimmed();
}

// The name with its extension (if any) replaced.
QString TrocarExtensao(const QString &ANome, const QString &AExtensao)
{
    const qsizetype barra = ANome.lastIndexOf(u'/');
    const qsizetype ponto = ANome.lastIndexOf(u'.');
    // A dot counts only after the last slash: "a.b/nota" becomes "a.b/nota.txt", while
    // "a/nota.xml" becomes "a/nota.txt". With neither slash nor dot both positions are -1 and the
    // extension is simply appended.
    return (ponto > barra ? ANome.left(ponto) : ANome) + AExtensao;
}

bool Utf8Valido(const QByteArray &ABytes)
{
    // Stateless makes a multi-byte character cut off at the end count as an error; otherwise the
    // decoder would keep it and wait for more bytes.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is converted to a QString, so this otherwise unused
    // variable must stay: without it hasError() would have nothing to report.
    [[maybe_unused]] const QString s = d(ABytes);
    return !d.hasError();
}

} // namespace

// ---------------------------------------------------------------- NotaFiscal

NotaFiscal::NotaFiscal(TDOZuNFe *AOwner)
    : FOwner(AOwner), FNFe(std::make_unique<TNFe>()), FNFeW(std::make_unique<TNFeXmlWriter>(FNFe.get())),
      FNFeR(std::make_unique<TNFeXmlReader>(FNFe.get()))
{
    // A new document starts from fixed defaults and then takes model, version, environment and
    // emission form from the owner's settings as they are now. Later changes to those settings do
    // not reach these fields; reading an XML or the caller may overwrite them.
    TNFe &n = *FNFe;
    n.Ide.tpNF = tnSaida;
    n.Ide.indPag = ipVista;
    n.Ide.verProc = QStringLiteral("DOZuNFe");
    n.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    n.Emit.EnderEmit.cPais = 1058;
    n.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
    n.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    n.Dest.EnderDest.cPais = 1058;
    const TConfiguracoesNFe &c = FOwner->Configuracoes();
    n.Ide.modelo = c.Geral().ModeloDFCodigo();
    n.infNFe.Versao = VersaoDFToDbl(c.Geral().VersaoDF());
    n.Ide.tpAmb = c.WebServices().Ambiente();
    n.Ide.tpEmis = c.Geral().FormaEmissao();
    // The print layout comes from the report component, so tpImp keeps the model's own default
    // when none is attached.
    if (const TDOZuNFeDANFE *danfe = FOwner->DANFE())
        n.Ide.tpImp = danfe->TipoDANFE;
}

NotaFiscal::~NotaFiscal() = default;

void NotaFiscal::SetXMLOriginal(const QByteArray &AValue)
{
    // What reaches a document is UTF-8 without its declaration (the writer's output, a loaded
    // file already made UTF-8, an answer's text): only bytes that are not UTF-8 are an older
    // Windows-1252 text. Taken as Windows-1252 always, "º" became "Âº" and a document read back
    // no longer matched its signature.
    FXMLOriginal = ConverterParaXmlUTF8(AValue, Utf8Valido(AValue));
    // Replacing the text with an unsigned one drops the earlier signed text. That keeps
    // XMLAssinado() from handing out a signature that belongs to older content, and makes it sign
    // again.
    if (TemAssinatura(FXMLOriginal))
        FXMLAssinado = FXMLOriginal;
    else
        FXMLAssinado.clear();
}

// Signs on demand, and only when no signed text is held: a document loaded with its signature is
// returned as it came. The first call can therefore raise whatever Assinar raises and can also
// write a file.
QByteArray NotaFiscal::XMLAssinado()
{
    if (FXMLAssinado.isEmpty())
        Assinar();
    return FXMLAssinado;
}

// These states are worked out from the protocol in the model at each call, with nothing cached, so
// they change as soon as procNFe.cStat does.
bool NotaFiscal::Confirmada() const { return TDOZuNFe::CstatConfirmada(FNFe->procNFe.cStat); }
bool NotaFiscal::Processada() const { return TDOZuNFe::CstatProcessado(FNFe->procNFe.cStat); }
bool NotaFiscal::Cancelada() const { return TDOZuNFe::CstatCancelada(FNFe->procNFe.cStat); }
int NotaFiscal::cStat() const { return FNFe->procNFe.cStat; }
QString NotaFiscal::Msg() const { return FNFe->procNFe.xMotivo; }
QString NotaFiscal::NumID() const { return DigitosDaChave(FNFe->infNFe.ID).trimmed(); }

QByteArray NotaFiscal::GerarXML()
{
    // Kept for comparison after the writer has run, because generating can change the document's
    // ID.
    const QString idAnterior = FNFe->infNFe.ID;
    TConfiguracoesNFe &c = FOwner->Configuracoes();
    TNFeXmlWriterOptions &o = *FNFeW->Opcoes();
    // The settings are copied on every call, not once in the constructor, so a change made between
    // two calls takes effect on the next text.
    o.FormatoAlerta = c.Geral().FormatoAlerta();
    o.RetirarAcentos = c.Geral().RetirarAcentos();
    o.RetirarEspacos = c.Geral().RetirarEspacos();
    o.IdentarXML = c.Geral().IdentarXML();
    o.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios();
    o.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios();
    o.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios();
    o.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938();
    o.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906();
    o.QuebraLinha = c.WebServices().QuebradeLinha();
    TimeZoneConfPadrao().Assign(&c.WebServices().TimeZoneConf());
    FNFeW->IdCSRT = c.RespTec().IdCSRT();
    FNFeW->CSRT = c.RespTec().CSRT();

    FNFeW->GerarXml();
    SetXMLOriginal(FNFeW->Document()->Xml());
    // The file name is built from the key, so a changed ID needs a new name. The folder already
    // chosen is kept: "/xml/old.xml" stays in "/xml/" under the new key's name. A document that
    // has no file name yet does not get one here.
    if (!FNomeArq.isEmpty() && FNFe->infNFe.ID != idAnterior)
        FNomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(FNomeArq).path());
    FAlertas = FNFeW->ListaDeAlertas().join(kCRLF);
    return FXMLOriginal;
}

void NotaFiscal::Assinar()
{
    TDFeSSL *ssl = FOwner->SSL();
    // The certificate's CNPJ is compared with the issuer's only when the owner has no
    // OnAntesDeAssinar handler.
    if (!FOwner->OnAntesDeAssinar())
        ssl->ValidarCNPJCertificado(FNFe->Emit.CNPJCPF);

    // The text is generated anew before each signature, so changes made to the model since the
    // last one are included.
    const QByteArray texto = GerarXML();
    FXMLAssinado = ssl->Assinar(texto, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    FXMLOriginal = FXMLAssinado;

    DOZuXmlBase::TSignature &sig = FNFe->signature;
    // The search starts at the Reference element so that a URI attribute written earlier in the
    // text is not taken for the signed one. The result is the bare value between the quotes.
    const qsizetype uri = FXMLAssinado.indexOf("Reference URI=\"");
    sig.URI = uri < 0 ? QString() : EntreMarcas(FXMLAssinado.mid(uri), "URI=\"", "\"");
    sig.DigestValue = EntreMarcas(FXMLAssinado, "<DigestValue>", "</DigestValue>");
    sig.SignatureValue = EntreMarcas(FXMLAssinado, "<SignatureValue>", "</SignatureValue>");
    sig.X509Certificate = EntreMarcas(FXMLAssinado, "<X509Certificate>", "</X509Certificate>");

    // Has to follow the copying of the signature into the model: GetURLQRCode receives the model
    // with its new digest, and GerarXML rebuilds the text from that model. SetXMLOriginal then
    // keeps a signed text only if it finds a signature value there. The QR code lies outside
    // infNFe, the signed element, so adding it leaves the signature valid.
    if (FNFe->Ide.modelo == 65 || (FNFe->Ide.modelo == 55 && FNFe->Ide.tpImp == tiSimplificadoTipo2)) {
        FNFe->infNFeSupl.qrCode = FOwner->GetURLQRCode(*FNFe);
        // The version is a floating-point number; the small margin keeps 4.00 from failing the
        // test through rounding.
        if (FNFe->infNFe.Versao >= 4.00 - 1e-9)
            FNFe->infNFeSupl.urlChave =
                FOwner->GetURLConsultaNFCe(FNFe->Ide.cUF, FNFe->Ide.tpAmb, FNFe->infNFe.Versao);
        GerarXML();
    }

    const TConfiguracoesNFe &c = FOwner->Configuracoes();
    // With SalvarApenasNFeProcessadas on, signing writes nothing. Otherwise the name already set
    // is used, or one is worked out for this write without being stored in FNomeArq.
    if (c.Arquivos().Salvar() && !c.Arquivos().SalvarApenasNFeProcessadas())
        FOwner->Gravar(FNomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : FNomeArq, FXMLAssinado, QString(), true);
}

QByteArray NotaFiscal::ElementoNFe(QString &AErro) const
{
    // The text is parsed once and the element taken as the reader takes it: a text search
    // would also find an NFe inside a comment, a processing instruction, CDATA or another
    // element, and check a document other than the one read.
    const QByteArray texto = FXMLAssinado.isEmpty() ? FXMLOriginal : FXMLAssinado;
    // The plain form the writers produce (no comments, CDATA or instructions) whose root is
    // the NFe is already that element alone, and is checked without building a tree.
    TXmlDireto direto;
    if (direto.Ler(texto) && !direto.Elementos().empty()) {
        const TXmlDireto::Elemento &raiz = direto.Elementos().front();
        // The raw name is compared with its prefix, so "ns:NFe" or a root such as nfeProc does not
        // pass here and goes through the full parse below, where only the local name counts.
        if (QByteArrayView(texto).sliced(raiz.Nome, raiz.TamanhoNome) == "NFe")
            return texto;
    }
    TDOZuXmlDocument documento;
    try {
        documento.LoadFromXml(texto);
    } catch (const Exception &E) {
        AErro = E.Message();
        return QByteArray();
    }
    const TDOZuXmlNode *nfe = TNFeXmlReader::NoNFe(documento.Root());
    if (nfe == nullptr || nfe->LocalName() != QLatin1String("NFe")) {
        AErro = QStringLiteral("NFe não encontrada no XML");
        return QByteArray();
    }
    return nfe->XmlIsolado();
}

void NotaFiscal::Validar()
{
    bool ok = false;
    const TdznVersaoDF versao = DblToVersaoDF(ok, FNFe->infNFe.Versao);
    const TdznModeloDF modelo = FNFe->Ide.modelo == 65 ? moNFCe : moNFe;
    const TLayOut layout =
        TDOZuNFe::EhAutorizacao(versao, modelo, FNFe->Ide.cUF) ? LayNfeAutorizacao : LayNfeRecepcao;

    QString mensagem;
    const QByteArray elemento = ElementoNFe(mensagem);
    bool valido = false;
    // An empty element means ElementoNFe has already put its reason in mensagem, which then takes
    // the place of the schema message in the full error.
    if (!elemento.isEmpty())
        valido = FOwner->SSL()->Validar(elemento, FOwner->GerarNomeArqSchema(layout, FNFe->infNFe.Versao), mensagem);
    if (valido)
        return;
    FErroValidacao = QStringLiteral("Falha na validação dos dados da nota: ") + QString::number(FNFe->Ide.nNF) + kCRLF
        + FAlertas;
    FErroValidacaoCompleto = FErroValidacao + kCRLF + mensagem;
    // Both error texts are stored before raising, so the full one can be read from the document
    // even when the settings keep schema details out of the exception.
    throw EDOZuNFeException(FOwner->Configuracoes().Geral().ExibirErroSchema() ? FErroValidacaoCompleto
                                                                               : FErroValidacao);
}

QByteArray NotaFiscal::ElementoNFeLido()
{
    // Called for its effect: it signs the document if it holds no signed text, and ElementoNFe
    // below then picks FXMLAssinado.
    XMLAssinado();
    QString erro;
    QByteArray elemento = ElementoNFe(erro);
    if (elemento.isEmpty())
        throw EDOZuNFeException(erro);
    // The declaration, and the line break libxml2 writes after it, stay out of a lot.
    if (elemento.startsWith("<?")) {
        const qsizetype fim = elemento.indexOf("?>");
        qsizetype inicio = fim + 2;
        while (inicio < elemento.size() && (elemento.at(inicio) == '\n' || elemento.at(inicio) == '\r'))
            ++inicio;
        elemento.remove(0, inicio);
    }
    while (elemento.endsWith('\n') || elemento.endsWith('\r'))
        elemento.chop(1);
    return elemento;
}

// Reports failure through its result and FErroValidacao instead of raising, unlike Validar. It
// never signs: a document without a signed text is checked as it stands in FXMLOriginal.
bool NotaFiscal::VerificarAssinatura()
{
    QString mensagem;
    const QByteArray elemento = ElementoNFe(mensagem);
    bool ok = false;
    if (!elemento.isEmpty())
        ok = FOwner->SSL()->VerificarAssinatura(elemento, mensagem, QStringLiteral("NFe/infNFe"));
    if (!ok)
        FErroValidacao = QStringLiteral("Falha na validação da assinatura da nota: ") + QString::number(FNFe->Ide.nNF)
            + kCRLF + mensagem;
    return ok;
}

bool NotaFiscal::LerXML(const QByteArray &AXML)
{
    SetXMLOriginal(AXML);
    // The reader gets the stored text, already converted to UTF-8, not the caller's bytes, so the
    // model and the text used for signature checks come from the same content.
    FNFeR->SetArquivo(FXMLOriginal);
    FNFeR->LerXml();
    FAlertas = FNFeR->ListaDeAlertas().join(kCRLF);
    return true;
}

QString NotaFiscal::CalcularNomeArquivoCompleto(QString NomeArquivo, QString PathArquivo)
{
    if (NomeArquivo.isEmpty()) {
        // The key also came from outside when the document was loaded: only a sound one
        // names a file.
        if (NumID().isEmpty())
            throw EDOZuNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
        NomeArquivo = NomeArquivoNFe(FNFe->infNFe.ID);
    }
    // A name that already has a slash is final and PathArquivo is ignored: "/tmp/a.xml" comes back
    // unchanged. "a.xml" with "/xml" gives "/xml/a.xml".
    if (NomeArquivo.contains(u'/'))
        return NomeArquivo;
    if (PathArquivo.isEmpty()) {
        TConfiguracoesNFe &c = FOwner->Configuracoes();
        // The folder follows the emission date or today's date, as the settings choose, so saving
        // the same document on another day can lead to another folder.
        const TDateTime data = c.Arquivos().EmissaoPathNFe() ? FNFe->Ide.dEmi : Now();
        PathArquivo = c.Arquivos().GetPathNFe(data, FNFe->Emit.CNPJCPF, FNFe->Emit.IE, FNFe->Ide.modelo);
    }
    PathArquivo = PathArquivo.trimmed();
    if (!PathArquivo.isEmpty() && !PathArquivo.endsWith(u'/'))
        PathArquivo += u'/';
    return PathArquivo + NomeArquivo;
}

bool NotaFiscal::GravarXML(const QString &NomeArquivo, const QString &PathArquivo)
{
    // Generation comes before the naming because the name may be taken from the ID, which the
    // writer can change.
    if (FXMLOriginal.isEmpty())
        GerarXML();
    FNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return FOwner->Gravar(FNomeArq, FXMLOriginal, QString(), true);
}

bool NotaFiscal::GravarTXT(const QString &NomeArquivo, const QString &PathArquivo)
{
    FNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    // Only the file on disk gets the .txt extension; FNomeArq keeps the name as it was worked out.
    return FOwner->Gravar(TrocarExtensao(FNomeArq, QStringLiteral(".txt")), GerarTXT().toUtf8(), QString(), true);
}

bool NotaFiscal::GravarStream(QByteArray &AStream)
{
    if (FXMLOriginal.isEmpty())
        GerarXML();
    AStream = FXMLOriginal;
    return true;
}

void NotaFiscal::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem,
                             bool EnviaPDF, const QStringList *sCC, const QStringList *Anexos,
                             const QStringList *sReplyTo, bool ManterPDFSalvo, const QStringList *sBCC)
{
    if (!FOwner->MAIL())
        throw EDOZuNFeException(QStringLiteral("Componente DOZuMail não associado"));
    // A copy, so the PDF added below does not show up in the caller's list.
    QStringList anexos = Anexos ? *Anexos : QStringList();
    QByteArray xml;
    GravarStream(xml);

    // The PDF this call makes goes away with it, however the call ends; a report that
    // failed before naming a new file leaves the earlier one alone.
    QPointer<TDOZuNFeDANFE> danfe = EnviaPDF ? FOwner->DANFE() : nullptr;
    const QString pdfAnterior = danfe ? danfe->ArquivoPDF : QString();
    bool pdfGerado = false;
    const auto limpar = qScopeGuard([&] {
        if (ManterPDFSalvo || !danfe || danfe->ArquivoPDF.isEmpty())
            return;
        if (pdfGerado || danfe->ArquivoPDF != pdfAnterior)
            QFile::remove(danfe->ArquivoPDF);
    });
    if (danfe) {
        danfe->ImprimirDANFEPDF(FNFe.get());
        // Needed when the report writes to the same path as before: the names are then equal, and
        // only this flag tells that the file belongs to this call. The guard runs on leaving the
        // method, after FOwner->EnviarEmail has returned, so the attachment exists while it is
        // being sent.
        pdfGerado = true;
        anexos << danfe->ArquivoPDF;
    }
    FOwner->EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, &xml, NumID() + QStringLiteral("-nfe.xml"),
                        sReplyTo, sBCC);
}

TDOZuNFeDANFE &NotaFiscal::DANFE() const
{
    TDOZuNFeDANFE *danfe = FOwner->DANFE();
    if (!danfe)
        throw EDOZuNFeException(QStringLiteral("Componente DA") + FOwner->GetNomeModeloDFe()
                                + QStringLiteral(" não associado."));
    return *danfe;
}

void NotaFiscal::Imprimir() { DANFE().ImprimirDANFE(FNFe.get()); }

void NotaFiscal::ImprimirPDF()
{
    TDOZuNFeDANFE &danfe = DANFE();
    const TNotasFiscais &notas = FOwner->NotasFiscais();
    int posicao = 0;
    // The document finds its own position by address. For the third one posicao is 2, and the
    // report gets 3 or 2 depending on whether it counts from one. The index must be set before
    // printing.
    while (posicao < notas.Count() && &notas[posicao] != this)
        ++posicao;
    danfe.FIndexImpressaoIndividual = danfe.IndiceIndividualDeUm() ? posicao + 1 : posicao;
    danfe.ImprimirDANFEPDF(FNFe.get());
}

bool NotaFiscal::ImprimirPDF(QByteArray &AStream)
{
    TDOZuNFeDANFE &danfe = DANFE();
    AStream.clear();
    danfe.ImprimirDANFEPDF(AStream, FNFe.get());
    return true;
}

// ---------------------------------------------------------------- TNotasFiscais

TNotasFiscais::TNotasFiscais(TDOZuNFe *AOwner) : FDOZuNFe(AOwner)
{
    // Each document reads its owner's settings while being constructed, so a null owner is refused
    // here, before any can be added.
    if (!AOwner)
        throw EDOZuNFeException(QStringLiteral("AOwner deve ser do tipo TDOZuNFe"));
}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal &TNotasFiscais::Add()
{
    // Documents live on the heap, so the returned reference stays valid while others are added or
    // inserted, until this one is deleted.
    FItens.push_back(std::make_unique<NotaFiscal>(FDOZuNFe));
    return *FItens.back();
}

NotaFiscal &TNotasFiscais::Insert(int AIndex)
{
    // An index out of range is brought to the nearest end: with three documents, -1 inserts at the
    // front and 10 after the last.
    const auto pos = FItens.begin() + qBound(0, AIndex, Count());
    return **FItens.insert(pos, std::make_unique<NotaFiscal>(FDOZuNFe));
}

// The index is not adjusted as in Insert; the caller must pass 0 to Count() - 1. References to the
// deleted document become invalid.
void TNotasFiscais::Delete(int AIndex) { FItens.erase(FItens.begin() + AIndex); }

void TNotasFiscais::GerarNFe()
{
    for (auto &n : FItens)
        n->GerarXML();
}

void TNotasFiscais::Assinar()
{
    for (auto &n : FItens)
        n->Assinar();
}

void TNotasFiscais::Validar()
{
    // Stops at the first document that fails, since its exception leaves the loop and later ones
    // are not checked. VerificarAssinatura, in contrast, goes through all of them and gathers
    // their errors.
    for (auto &n : FItens)
        n->Validar();
}

bool TNotasFiscais::VerificarAssinatura(QString &Erros)
{
    Erros.clear();
    if (FItens.empty()) {
        Erros = QStringLiteral("Nenhuma ") + FDOZuNFe->GetNomeModeloDFe() + QStringLiteral(" carregada");
        return false;
    }
    bool todas = true;
    for (auto &n : FItens)
        if (!n->VerificarAssinatura()) {
            Erros += n->ErroValidacao() + kCRLF;
            todas = false;
        }
    return todas;
}

bool TNotasFiscais::LoadFromString(const QByteArray &AXMLString, bool AGerarNFe)
{
    QByteArray resto = AXMLString;
    if (resto.startsWith("\xEF\xBB\xBF"))
        resto.remove(0, 3);
    if (!XmlDeclaraUTF8(resto))
        resto = ConverterParaXmlUTF8(resto, false);
    // Without its declaration: each document gets its own when it is set.
    const qsizetype ini = resto.indexOf("<?");
    if (ini >= 0) {
        const qsizetype fim = resto.indexOf("?>", ini);
        if (fim >= 0)
            resto.remove(ini, fim + 2 - ini);
    }
    // Documents are cut out as written (prefix and all), so their signatures still hold.
    for (;;) {
        const TMarcaXml nfeFim = AcharFechamento(resto, "NFe");
        if (nfeFim.Inicio < 0)
            break;
        TMarcaXml grupoFim = AcharFechamento(resto, "nfeProc");
        QByteArrayView grupo = "nfeProc";
        if (grupoFim.Inicio < 0) {
            grupo = "procNFe";
            grupoFim = AcharFechamento(resto, grupo);
        }
        // A bare NFe ahead of a processed one is a document of its own, not skipped.
        const qsizetype grupoIni = grupoFim.Inicio >= 0 ? AcharAbertura(resto, grupo) : -1;
        // For "<NFe>A</NFe><nfeProc><NFe>B</NFe></nfeProc>" the first closing NFe comes before the
        // group opens, so A is cut out alone; the next round finds the group opening first and
        // takes all of nfeProc, protocol included.
        const bool emGrupo = grupoFim.Inicio >= 0 && grupoIni >= 0 && grupoIni < nfeFim.Inicio;
        const qsizetype inicio = emGrupo ? grupoIni : AcharAbertura(resto, "NFe");
        const qsizetype depois = emGrupo ? grupoFim.Fim : nfeFim.Fim;
        // A closing tag without its opening ends the search; documents added in earlier rounds
        // stay in the set.
        if (inicio < 0 || inicio > depois)
            break;
        const QByteArray documento = resto.mid(inicio, depois - inicio);
        // The rest starts after the document just cut, so each round shortens the text and the
        // loop ends. Whatever stands before the next opening tag, such as another declaration, is
        // left out by the next cut.
        resto = resto.mid(depois).trimmed();
        NotaFiscal &n = Add();
        n.LerXML(documento);
        if (AGerarNFe)
            n.GerarXML();
    }
    return !FItens.empty();
}

bool TNotasFiscais::LoadFromFile(const QString &CaminhoArquivo, bool AGerarNFe)
{
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EDOZuNFeException(QStringLiteral("Arquivo não encontrado: ") + CaminhoArquivo);
    QByteArray dados = f.readAll();
    if (dados.startsWith("\xEF\xBB\xBF"))
        dados.remove(0, 3);
    // A file without declaration is UTF-8.
    if (!dados.contains("<?"))
        dados.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Loading adds to the set, so only documents from this position on get the file's name.
    // Several documents read from one file all share it.
    const int antes = Count();
    const bool ok = LoadFromString(dados, AGerarNFe);
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).SetNomeArq(CaminhoArquivo);
    return ok;
}

bool TNotasFiscais::LoadFromStream(QIODevice &AStream, bool AGerarNFe)
{
    // A file or buffer is read from its start wherever it was left; a sequential device cannot go
    // back and is read from where it stands.
    if (!AStream.isSequential())
        AStream.seek(0);
    return LoadFromString(AStream.readAll(), AGerarNFe);
}

bool TNotasFiscais::GravarTXT(const QString &APathNomeArquivo)
{
    TStringList linhas;
    for (auto &n : FItens)
        if (const QString txt = n->GerarTXT(); !txt.isEmpty())
            linhas.Add(txt);
    if (FItens.empty())
        return false;
    // The header goes in last but ends up as the first line, carrying the size of the set: "NOTA
    // FISCAL|2" for two documents.
    linhas.Insert(0, QStringLiteral("NOTA FISCAL|") + QString::number(Count()));
    QString arquivo = APathNomeArquivo;
    if (arquivo.isEmpty()) {
        QString pasta = FDOZuNFe->Configuracoes().Arquivos().PathSalvar();
        if (!pasta.isEmpty() && !pasta.endsWith(u'/'))
            pasta += u'/';
        arquivo = pasta + QStringLiteral("NFe.TXT");
    }
    // The folder is made as for every other saved file.
    QDir().mkpath(QFileInfo(arquivo).path());
    linhas.SaveToFile(arquivo);
    return true;
}

bool TNotasFiscais::GravarXML(const QString &APathNomeArquivo)
{
    const qsizetype barra = APathNomeArquivo.lastIndexOf(u'/');
    // A folder must end in a slash: "/xml/" leaves the name empty, and each document is then named
    // after its key. "/xml" would be split into folder "/" and name "xml", the same for every
    // document.
    const QString nome = APathNomeArquivo.mid(barra + 1);
    const QString pasta = barra < 0 ? QString() : APathNomeArquivo.left(barra + 1);
    for (auto &n : FItens)
        if (!n->GravarXML(nome, pasta))
            return false;
    return true;
}

TDOZuNFeDANFE &TNotasFiscais::DANFE() const
{
    TDOZuNFeDANFE *danfe = FDOZuNFe->DANFE();
    if (!danfe)
        throw EDOZuNFeException(QStringLiteral("Componente DANFE não associado."));
    return *danfe;
}

// These pass no document, where NotaFiscal's own print methods pass their TNFe.
void TNotasFiscais::Imprimir() { DANFE().ImprimirDANFE(nullptr); }
void TNotasFiscais::ImprimirCancelado() { DANFE().ImprimirDANFECancelado(nullptr); }
void TNotasFiscais::ImprimirResumido() { DANFE().ImprimirDANFEResumido(nullptr); }
void TNotasFiscais::ImprimirPDF() { DANFE().ImprimirDANFEPDF(nullptr); }
void TNotasFiscais::ImprimirResumidoPDF() { DANFE().ImprimirDANFEResumidoPDF(nullptr); }

bool TNotasFiscais::ImprimirPDF(QByteArray &AStream)
{
    // Fetched before the output is cleared, so a missing report component raises with the caller's
    // bytes untouched.
    TDOZuNFeDANFE &danfe = DANFE();
    AStream.clear();
    danfe.ImprimirDANFEPDF(AStream, nullptr);
    return true;
}

bool TNotasFiscais::ImprimirResumidoPDF(QByteArray &AStream)
{
    TDOZuNFeDANFE &danfe = DANFE();
    AStream.clear();
    danfe.ImprimirDANFEResumidoPDF(AStream, nullptr);
    return true;
}
