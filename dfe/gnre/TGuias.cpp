/*
 * Holds the guides of the next batch and takes each between its data and its XML: generating,
 * declaring as UTF-8, checking against the schema, loading, saving and mailing. A guide keeps two
 * texts, FXMLOriginal as generated or loaded and FXMLAssinado as prepared for sending;
 * XMLAssinado() prepares the second on demand and then reuses it. Data changed after that reaches
 * the XML only through a new GerarXML or Assinar. TGuias runs a step over its guides in order, and
 * an exception from one stops the rest. Settings, certificate, file writing and printing come from
 * the owning TDOZuGNRE.
 */
#include "dfe/gnre/TGuias.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "DOZuDFeWebService.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TDOZuGNREGuiaClass.h"
#include "Windows1252.h"

namespace {

const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString ComSeparador(QString APasta)
{
    // A blank folder stays blank instead of becoming "/", the root. "out" gives "out/", and "out/"
    // stays as it is.
    APasta = APasta.trimmed();
    if (!APasta.isEmpty() && !APasta.endsWith(QLatin1Char('/')))
        APasta += QLatin1Char('/');
    return APasta;
}

bool DeclaraUTF8(const QString &AXml)
{
    // Looks at the first 50 characters only, and utf-8 has to come after the word encoding.
    // kDeclaracaoUTF8 is 38 characters long, so it fits.
    const QString inicio = AXml.left(50).toLower();
    const qsizetype e = inicio.indexOf(QLatin1String("encoding"));
    return e >= 0 && inicio.indexOf(QLatin1String("utf-8"), e) > e;
}

QString SemDeclaracao(const QString &AXml)
{
    const qsizetype i = AXml.indexOf(QLatin1String("<?"));
    if (i < 0)
        return AXml;
    // A declaration opened but never closed leaves the text untouched; otherwise the cut ends
    // after the two characters of the closing mark.
    const qsizetype f = AXml.indexOf(QLatin1String("?>"), i);
    return f < 0 ? AXml : AXml.left(i) + AXml.mid(f + 2);
}

} // namespace

// ---------------------------------------------------------------- Guia

Guia::Guia(TDOZuGNRE *AOwner) : FOwner(AOwner), FGNRE(std::make_unique<TGNRE>())
{
    // Writer and reader are built on the TGNRE object created above, which is why Assign copies
    // contents into it and never replaces the pointer.
    FGNREW = std::make_unique<TGNREW>(*FGNRE);
    FGNRER = std::make_unique<TGNRER>(*FGNRE);
}

void Guia::Assign(const Guia &AOutra)
{
    if (&AOutra == this)
        return;
    *FGNRE = *AOutra.FGNRE;
    FXMLAssinado = AOutra.FXMLAssinado;
    FXMLOriginal = AOutra.FXMLOriginal;
    FAlertas = AOutra.FAlertas;
    FErroValidacao = AOutra.FErroValidacao;
    FErroValidacaoCompleto = AOutra.FErroValidacaoCompleto;
    FErroRegrasdeNegocios = AOutra.FErroRegrasdeNegocios;
    FNomeArq = AOutra.FNomeArq;
}

void Guia::SetXMLOriginal(const QString &AValue)
{
    // A new original makes the prepared text stale, so it is dropped, unless the new text carries
    // a signature element and can serve as both.
    FXMLOriginal = AValue;
    if (AValue.toLower().contains(QLatin1String("<signature")))
        FXMLAssinado = AValue;
    else
        FXMLAssinado.clear();
}

QString Guia::XMLAssinado()
{
    if (FXMLAssinado.isEmpty())
        Assinar();
    return FXMLAssinado;
}

QString Guia::NumID() const
{
    // Built as text, so leading zeros survive: an identifier "A-0012/3" gives "00123".
    QString r;
    for (const QChar c : FGNRE->c42_identificadorGuia)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString Guia::CalcularNomeArquivo() const
{
    // Without digits the name would be a bare "-gnre.xml", the same for all such guides, so it
    // raises instead.
    const QString id = NumID();
    if (id.isEmpty())
        throw EDOZuGNREException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return id + QStringLiteral("-gnre.xml");
}

QString Guia::CalcularPathArquivo() const
{
    TArquivosConfGNRE &a = FOwner->Configuracoes().Arquivos();
    // With EmissaoPathGNRE the folder depends on the due date, not on the day of saving.
    const TDateTime data = a.EmissaoPathGNRE() ? FGNRE->c14_dataVencimento : Now();
    return ComSeparador(a.GetPathGNRE(data, FGNRE->c03_idContribuinteEmitente, FGNRE->c17_inscricaoEstadualEmitente));
}

QString Guia::CalcularNomeArquivoCompleto(QString NomeArquivo, QString PathArquivo) const
{
    if (NomeArquivo.isEmpty())
        NomeArquivo = CalcularNomeArquivo();
    PathArquivo = PathArquivo.isEmpty() ? CalcularPathArquivo() : ComSeparador(PathArquivo);
    return PathArquivo + NomeArquivo;
}

void Guia::GravarSeConfigurado(const QString &AXML)
{
    // The callers test the configuration, not this method. A name from loading or an earlier save
    // wins over the computed one.
    FOwner->Gravar(FNomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : FNomeArq, AXML.toUtf8(), QString(), true);
}

QString Guia::GerarXML()
{
    const QString idAnterior = FGNRE->c42_identificadorGuia;
    TConfiguracoesGNRE &c = FOwner->Configuracoes();
    TGeradorOpcoes &o = FGNREW->Gerador().Opcoes();
    // Copied at each generation, so a changed setting takes effect with the next XML.
    o.FormatoAlerta = c.Geral().FormatoAlerta();
    o.RetirarAcentos = c.Geral().RetirarAcentos();
    o.RetirarEspacos = c.Geral().RetirarEspacos();
    o.IdentarXML = c.Geral().IdentarXML();
    FGNREW->Versao = c.Geral().VersaoDF();
    TimeZoneConfUtilDFe().Assign(&c.WebServices().TimeZoneConf());

    FGNREW->GerarXml();
    SetXMLOriginal(FGNREW->Gerador().ArquivoFormatoXML);
    // The file name follows a changed identifier but the folder stays: "out/12-gnre.xml" becomes
    // "out/34-gnre.xml" when the digits go from 12 to 34.
    if (!FNomeArq.isEmpty() && idAnterior != FGNRE->c42_identificadorGuia)
        FNomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(FNomeArq).path());
    FAlertas = FGNREW->Gerador().ListaDeAlertas.join(QStringLiteral("\r\n"));
    if (c.Arquivos().Salvar())
        GravarSeConfigurado(FXMLOriginal);
    return FXMLOriginal;
}

void Guia::Assinar()
{
    // Comes before GerarXML, so that if it raises, neither the texts nor the saved file have
    // changed.
    FOwner->SSL()->ValidarCNPJCertificado(FGNRE->c03_idContribuinteEmitente);
    QString xml = GerarXML();
    if (!DeclaraUTF8(xml))
        xml = kDeclaracaoUTF8 + SemDeclaracao(xml);
    // Set directly, because SetXMLOriginal would empty FXMLAssinado again for a text without a
    // signature element.
    FXMLAssinado = xml;
    FXMLOriginal = xml;
    const TArquivosConfGNRE &a = FOwner->Configuracoes().Arquivos();
    if (a.Salvar() && !a.SalvarApenasGNREProcessadas())
        GravarSeConfigurado(FXMLAssinado);
}

void Guia::Validar()
{
    QString xml = XMLAssinado();
    // One version drives both the batch's attribute and the schema name: ve100 writes no versao,
    // the others write 2.00.
    const TVersaoGNRE versao = FOwner->Configuracoes().Geral().VersaoDF();
    const qsizetype i = xml.indexOf(QLatin1String("<GNRE xmlns"));
    if (i >= 0) {
        // The cut stops before the closing tag, which is then added back; whatever surrounds the
        // guide, its declaration included, is left out.
        const qsizetype f = xml.indexOf(QLatin1String("</GNRE>"), i);
        xml = xml.mid(i, f < 0 ? -1 : f - i) + QStringLiteral("</GNRE>");
    }
    // The guide element is declared inside the batch only, so it is checked as a batch of one.
    if (!xml.contains(QLatin1String("<TLote_GNRE")))
        xml = QStringLiteral("<TLote_GNRE %1xmlns=\"%2\"><guias>")
                  .arg(versao == ve100 ? QString() : QStringLiteral("versao=\"2.00\" "), QLatin1String(kNameSpaceGNRE)) +
              SemDeclaracao(xml) + QStringLiteral("</guias></TLote_GNRE>");
    const QString schema = FOwner->GerarNomeArqSchema(LayGNRERecepcao, VersaoGNREParaNumero(versao));
    QString erro;
    if (FOwner->SSL()->Validar(xml.toUtf8(), schema, erro))
        return;
    // Both messages are stored before raising, so ErroValidacaoCompleto() has the validator's text
    // even when ExibirErroSchema keeps it out of the exception.
    FErroValidacao = QStringLiteral("Falha na validação dos dados da nota: ") + QString::number(FGNRE->c02_receita) +
                     QStringLiteral("\r\n") + FAlertas;
    FErroValidacaoCompleto = FErroValidacao + QStringLiteral("\r\n") + erro;
    throw EDOZuGNREException(FOwner->Configuracoes().Geral().ExibirErroSchema() ? FErroValidacaoCompleto
                                                                                : FErroValidacao);
}

bool Guia::VerificarAssinatura()
{
    QString erro;
    if (FOwner->SSL()->VerificarAssinatura(XMLAssinado().toUtf8(), erro, QStringLiteral("infGNRE")))
        return true;
    FErroValidacao = QStringLiteral("Falha na validação da assinatura da nota: ") +
                     QString::number(FGNRE->c02_receita) + QStringLiteral("\r\n") + erro;
    return false;
}

bool Guia::LerXML(const QString &AXML)
{
    // Stored before parsing, so XML() returns the given text even when LerXml answers false.
    SetXMLOriginal(AXML);
    FGNRER->Leitor().Arquivo = AXML;
    FGNRER->Versao = FOwner->Configuracoes().Geral().VersaoDF();
    return FGNRER->LerXml();
}

bool Guia::GravarXML(const QString &NomeArquivo, const QString &PathArquivo)
{
    if (FXMLOriginal.isEmpty())
        GerarXML();
    FNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return FOwner->Gravar(FNomeArq, FXMLOriginal.toUtf8(), QString(), true);
}

bool Guia::GravarStream(QIODevice &AStream)
{
    if (FXMLOriginal.isEmpty())
        GerarXML();
    // A QBuffer is emptied first, or the tail of a longer earlier content would remain; Qt wants
    // it closed while its array is changed. Other devices are written from their current position.
    if (auto *b = qobject_cast<QBuffer *>(&AStream)) {
        b->close();
        b->buffer().clear();
        b->open(QIODevice::ReadWrite);
    }
    AStream.write(ToWindows1252(FXMLOriginal));
    return true;
}

void Guia::Imprimir()
{
    TDOZuGNREGuiaClass *p = FOwner->GNREGuia();
    if (!p)
        throw EDOZuGNREException(QStringLiteral("Componente FGNREGuia não associado."));
    p->ImprimirGuia();
}

void Guia::ImprimirPDF()
{
    TDOZuGNREGuiaClass *p = FOwner->GNREGuia();
    if (!p)
        throw EDOZuGNREException(QStringLiteral("Componente FGNREGuia não associado."));
    p->ImprimirGuiaPDF();
}

void Guia::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList &sMensagem, bool EnviaPDF,
                       const QStringList &sCC, const QStringList &Anexos)
{
    if (!FOwner->MAIL())
        throw EDOZuGNREException(QStringLiteral("Componente DOZuMail não associado"));
    QStringList anexos = Anexos;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    GravarStream(stream);
    // Without a printing component the mail goes out with the XML alone. The PDF is produced
    // before its path is attached, and the name built here has to match the one the component
    // writes.
    if (EnviaPDF && FOwner->GNREGuia()) {
        FOwner->GNREGuia()->ImprimirGuiaPDF();
        anexos << FOwner->GNREGuia()->PathPDF() + NumID() + QStringLiteral("-guia.pdf");
    }
    const QByteArray dados = stream.data();
    FOwner->EnviarEmail(sPara, sAssunto, &sMensagem, &sCC, &anexos, &dados, NumID() + QStringLiteral("-guia.xml"));
}

// ---------------------------------------------------------------- TGuias

TGuias::TGuias(TDOZuGNRE *AOwner) : FOwner(AOwner)
{
    if (!AOwner)
        throw EDOZuGNREException(QStringLiteral("AOwner deve ser do tipo TDOZuGNRE"));
}

Guia &TGuias::Add()
{
    // Guides live on the heap, so a returned reference survives the growth of the vector and ends
    // with Delete or Clear.
    FItens.push_back(std::make_unique<Guia>(FOwner));
    return *FItens.back();
}

Guia &TGuias::Insert(int Index)
{
    // An index equal to Count() is accepted and appends: with 3 guides, 0 to 3 are valid here but
    // 0 to 2 in Items.
    if (Index < 0 || Index > Count())
        throw EArgumentException(QStringLiteral("Argument out of range"));
    return **FItens.insert(FItens.begin() + Index, std::make_unique<Guia>(FOwner));
}

Guia &TGuias::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EArgumentException(QStringLiteral("Argument out of range"));
    return *FItens[size_t(Index)];
}

void TGuias::Delete(int Index)
{
    // Called for its range check alone: a bad index raises before erase is reached.
    Items(Index);
    FItens.erase(FItens.begin() + Index);
}

void TGuias::Assinar()
{
    for (auto &g : FItens)
        g->Assinar();
}

void TGuias::GerarGNRE()
{
    for (auto &g : FItens)
        g->GerarXML();
}

void TGuias::Validar()
{
    for (auto &g : FItens)
        g->Validar();
}

QString TGuias::GerarIni() const { return FItens.empty() ? QString() : FItens.front()->GerarGNReIni(); }

bool TGuias::VerificarAssinatura(QString &Erros)
{
    Erros.clear();
    bool r = true;
    for (auto &g : FItens)
        if (!g->VerificarAssinatura()) {
            r = false;
            Erros += g->ErroValidacao() + QStringLiteral("\r\n");
        }
    return r;
}

bool TGuias::ValidarRegrasdeNegocios(QString &Erros)
{
    Erros.clear();
    return true;
}

void TGuias::Imprimir()
{
    if (!FOwner->GNREGuia())
        throw EDOZuGNREException(QStringLiteral("Componente FGNREGuia não associado."));
    FOwner->GNREGuia()->ImprimirGuia();
}

void TGuias::ImprimirPDF()
{
    if (!FOwner->GNREGuia())
        throw EDOZuGNREException(QStringLiteral("Componente FGNREGuia não associado."));
    FOwner->GNREGuia()->ImprimirGuiaPDF();
}

bool TGuias::LoadFromFile(const QString &CaminhoArquivo, bool AGerarGNRE)
{
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EDOZuGNREException(QStringLiteral("Arquivo: %1 não encontrado.").arg(CaminhoArquivo));
    const QByteArray bytes = f.readAll();
    QString texto = QString::fromUtf8(bytes);
    if (texto.isEmpty())
        texto = QString::fromLatin1(bytes);
    // Marks where the new guides begin: with 2 already present and 3 read, items 2 to 4 receive
    // the file name.
    const int antes = Count();
    const bool r = LoadFromString(texto, AGerarGNRE);
    if (r)
        for (int i = antes; i < Count(); ++i)
            Items(i).SetNomeArq(CaminhoArquivo);
    return r;
}

bool TGuias::LoadFromStream(QIODevice &AStream, bool AGerarGNRE)
{
    AStream.seek(0);
    return LoadFromString(FromWindows1252(AStream.readAll()), AGerarGNRE);
}

bool TGuias::LoadFromString(const QString &AXMLString, bool AGerarGNRE)
{
    static const QString kFimGuias = QStringLiteral("</guias>");
    static const QString kFimProc = QStringLiteral("</GNREProc>");
    QString resto = AXMLString;
    // Each pass cuts off one guide and its end mark, so the loop ends. Two "</guias>" blocks give
    // two guides; when "</GNREProc>" is present the cut goes up to it, keeping the rest of the
    // processed document with its guide.
    while (resto.contains(kFimGuias)) {
        const QString &fim = resto.contains(kFimProc) ? kFimProc : kFimGuias;
        const qsizetype p = resto.indexOf(fim) + fim.size();
        const QString pedaco = resto.left(p);
        resto = resto.mid(p).trimmed();
        Guia &g = Add();
        g.LerXML(pedaco);
        if (AGerarGNRE)
            g.GerarXML();
    }
    return Count() > 0;
}

bool TGuias::LoadFromIni(const QString &AIniString)
{
    Add().LerArqIni(AIniString);
    return Count() > 0;
}

bool TGuias::GravarXML(const QString &PathNomeArquivo)
{
    const QFileInfo info(PathNomeArquivo);
    // "out/" gives no name, so each guide computes its own in that folder; "out/a.xml" gives
    // "a.xml" and "out/"; "a.xml" gives no folder, which leaves it to CalcularPathArquivo.
    const QString nome = PathNomeArquivo.endsWith(QLatin1Char('/')) ? QString() : info.fileName();
    const QString pasta = PathNomeArquivo.contains(QLatin1Char('/')) ? PathNomeArquivo.left(PathNomeArquivo.lastIndexOf(QLatin1Char('/')) + 1) : QString();
    bool r = true;
    for (auto &g : FItens) {
        if (!r)
            break;
        r = g->GravarXML(nome, pasta);
    }
    return r;
}
