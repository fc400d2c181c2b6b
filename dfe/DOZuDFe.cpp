/*
 * Gives a fiscal-document component its settings, its signing and transport facade, its error log,
 * file saving, mail sending and two lookups: service addresses in a catalogue and schema files in
 * a folder. Inicializar has to run first, because it creates the objects the other methods
 * dereference. A service query goes through the catalogue section by section, loading it on first
 * use, and may end in the schema lookup, which can settle the version. Versions travel as in-out
 * doubles: the caller passes the highest it accepts and gets back the one found. Some errors pass
 * through the log handler, which can mark them as handled and so suppress the exception.
 */
#include "DOZuDFe.h"

#include "TIniFile.h"
#include "TStringList.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QByteArray kDeclaracaoUTF8 = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// A leading XML declaration (blanks before it allowed); -1 when there is none.
qsizetype FimDaDeclaracao(const QByteArray &AXml)
{
    qsizetype i = 0;
    // The cast keeps bytes from 0x80 up in the range 128 to 255; where char is signed they would
    // otherwise turn into huge code points.
    while (i < AXml.size() && QChar::isSpace(uchar(AXml.at(i))))
        ++i;
    // The sixth byte must be a blank, so a leading "<?xml-stylesheet" is not taken for a
    // declaration.
    if (!AXml.mid(i, 5).startsWith("<?xml") || i + 5 >= AXml.size() || !QChar::isSpace(uchar(AXml.at(i + 5))))
        return -1;
    // The result is the offset just past "?>": for <?xml version="1.0"?> the mark is found at 19
    // and 21 is returned. A declaration that is never closed counts as none.
    const qsizetype fim = AXml.indexOf("?>", i);
    return fim < 0 ? -1 : fim + 2;
}

QByteArray SemDeclaracao(const QByteArray &AXml)
{
    const qsizetype fim = FimDaDeclaracao(AXml);
    return fim < 0 ? AXml : AXml.mid(fim);
}

QString TipoDaSecao(TDOZuTipoAmbiente ATipo) { return ATipo == taProducao ? QStringLiteral("P") : QStringLiteral("H"); }

QString Aspas(const QString &ATexto) { return QLatin1Char('"') + ATexto + QLatin1Char('"'); }

} // namespace

bool XmlDeclaraUTF8(const QByteArray &AXml)
{
    // The usual declaration with version and encoding is 38 bytes long, so it fits in the 50
    // examined. Lower-casing accepts "UTF-8" and "utf-8" alike, and the name counts only after the
    // word "encoding".
    const QByteArray inicio = AXml.left(50).toLower();
    const qsizetype p = inicio.indexOf("encoding");
    return p >= 0 && inicio.indexOf("utf-8", p) > p;
}

QByteArray ConverterParaXmlUTF8(const QByteArray &AXml, bool AEhUTF8)
{
    // The text's own declaration outranks AEhUTF8: such bytes come back unchanged even when the
    // flag says Windows-1252.
    if (XmlDeclaraUTF8(AXml))
        return AXml;
    // An older declaration would leave two in one file, which no parser reads.
    const QByteArray corpo = SemDeclaracao(AXml);
    // With the flag off each byte is read as Windows-1252, so 0xE7 (ç) is written as the two bytes
    // C3 A7. With it on the bytes are copied without being checked.
    return kDeclaracaoUTF8 + (AEhUTF8 ? corpo : FromWindows1252(corpo).toUtf8());
}

// ---------------------------------------------------------------- TDOZuDFe

TDOZuDFe::TDOZuDFe(TComponent *AOwner) : TComponent(AOwner) {}

TDOZuDFe::~TDOZuDFe()
{
    // Owned components go while the facade and the settings still exist, so one that reaches back
    // through its owner finds them. The base class destructor would come too late, after this
    // class's members are gone.
    DestroyComponents();
    FSSL.reset();
    FPSchemasCache.clear();
    FConfiguracoes.reset();
    FPIniParams.reset();
}

// Called from Inicializar and not from the constructor, where a virtual call would stop at this
// version and miss a derived class's override.
std::unique_ptr<TConfiguracoes> TDOZuDFe::CreateConfiguracoes() { return TConfiguracoes::Create(this); }

void TDOZuDFe::Inicializar()
{
    // The facade first: the settings forward into it as soon as they are set.
    FSSL = std::make_unique<TDFeSSL>();
    FConfiguracoes = CreateConfiguracoes();
    TConfiguracoes &c = *FConfiguracoes;
    // Copies the settings' starting values into the facade, so both agree before the first
    // request.
    FSSL->SetURLPFX(c.Certificados().URLPFX());
    FSSL->SetArquivoPFX(c.Certificados().ArquivoPFX());
    FSSL->SetDadosPFX(c.Certificados().DadosPFX());
    FSSL->SetNameSpaceURI(GetNameSpaceURI());
    FSSL->SetNumeroSerie(c.Certificados().NumeroSerie());
    FSSL->SetSenha(c.Certificados().Senha());
    FSSL->SetProxyHost(c.WebServices().ProxyHost());
    FSSL->SetProxyPass(c.WebServices().ProxyPass());
    FSSL->SetProxyPort(c.WebServices().ProxyPort());
    FSSL->SetProxyUser(c.WebServices().ProxyUser());
    FSSL->SetTimeOut(c.WebServices().TimeOut());
    FSSL->SetTimeOutPorThread(c.WebServices().TimeOutPorThread());
    FSSL->SetSSLCryptLib(c.Geral().SSLCryptLib());
    FSSL->SetSSLHttpLib(c.Geral().SSLHttpLib());
    FSSL->SetSSLXmlSignLib(c.Geral().SSLXmlSignLib());
    // The catalogue starts empty; the cleared flag makes the first lookup fill it through
    // LerParamsIni.
    FPIniParams = std::make_unique<TMemIniFile>(QString());
    FPIniParamsCarregado = false;
}

void TDOZuDFe::FazerLog(const QString &Msg, bool &Tratado)
{
    // Reset before the handler runs, so a value left by the caller cannot pass for an answer. With
    // an empty message or no handler it stays false, and GerarException then throws.
    Tratado = false;
    if (!Msg.isEmpty() && OnGerarLog)
        OnGerarLog(Msg, Tratado);
}

void TDOZuDFe::GerarException(const QString &Msg, const Exception *E)
{
    QString texto = Msg;
    // "Erro ao salvar." with an inner message "X" gives "Erro ao salvar.", a line break and "X";
    // an empty Msg gives just "X". Only the log line carries the "ERRO: " prefix.
    if (E)
        texto = texto.isEmpty() ? E->Message() : texto + kCRLF + E->Message();
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    // When the handler took the error this method returns normally, so the code after a call to it
    // must cope with going on.
    if (!tratado)
        throw EDOZuDFeException(texto);
}

bool TDOZuDFe::Gravar(const QString &NomeArquivo, const QByteArray &ConteudoXML, const QString &aPath,
                      bool ConteudoEhUTF8)
{
    try {
        const QFileInfo info(NomeArquivo);
        // A name ending in "/" has an empty file part and is refused here as well. The exception
        // lands in the first catch below, so it is logged too.
        if (info.fileName().isEmpty())
            throw EDOZuDFeException(QStringLiteral("Nome de arquivo não informado"));
        // The folder is taken from the name itself, then from aPath, then from PathSalvar. The
        // test for "/" is needed because QFileInfo gives "." as the path of a bare "nota.xml",
        // which would hide aPath.
        QString pasta = NomeArquivo.contains(QLatin1Char('/')) ? info.path() : QString();
        if (pasta.isEmpty())
            pasta = aPath;
        if (pasta.isEmpty())
            pasta = FConfiguracoes->Arquivos().PathSalvar();
        if (!pasta.endsWith(QLatin1Char('/')))
            pasta += QLatin1Char('/');

        QByteArray conteudo = ConteudoXML;
        // Must come before the conversion: a "<-><->" standing in front of an old declaration
        // would keep SemDeclaracao from finding it, and the file would get two.
        conteudo.replace("<-><->", "");
        conteudo = ConverterParaXmlUTF8(conteudo, ConteudoEhUTF8);

        if (!QDir(pasta).exists() && !QDir().mkpath(pasta))
            throw Exception(QStringLiteral("Não foi possível criar a pasta: ") + pasta);
        // Written beside under another name and renamed when complete: a failure never
        // leaves half a document where a complete one is expected.
        QSaveFile f(pasta + info.fileName());
        // The order matters: commit, which puts the file in place, is reached only when every byte
        // was accepted. Otherwise QSaveFile drops its temporary file when it goes out of scope.
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo: ") + f.fileName());
        return true;
    } catch (const EDOZuDFeException &e) {
        // This kind of error is logged and rethrown as it is, without the "Erro ao salvar."
        // heading that the next catch adds.
        bool tratado = false;
        FazerLog(QStringLiteral("ERRO: ") + e.Message(), tratado);
        if (!tratado)
            throw;
    } catch (const Exception &e) {
        GerarException(QStringLiteral("Erro ao salvar."), &e);
    }
    // Reached only when the log handler took the error, so false is then the caller's sole sign
    // that nothing was saved.
    return false;
}

void TDOZuDFe::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem,
                           const QStringList *sCC, const QStringList *Anexos, const QByteArray *StreamNFe,
                           const QString &NomeArq, const QStringList *sReplyTo, const QStringList *sBCC)
{
    // The QPointer turns null when the mail component is destroyed, so a component that is gone
    // reads the same as one never set.
    TDOZuMail *mail = FMAIL.data();
    if (!mail)
        GerarException(QStringLiteral("Componente DOZuMail não associado"));
    // GerarException may have returned because the handler took the error; nothing can be sent
    // then.
    if (!mail)
        return;
    mail->Clear();
    mail->AddAddress(sPara, QString());
    mail->SetSubject(sAssunto);
    if (sMensagem) {
        const QString corpo = sMensagem->join(kCRLF);
        mail->SetBody(corpo);
        // A tag runs from the last "<" before a ">" to it; a "<" with no ">" after it
        // ends the removal.
        QString simples;
        qsizetype i = 0;
        // Builds the plain text by copying what lies between tags. For "<b>Oi</b>" the first pass
        // drops positions 0 to 2, the second finds ">" at 8 and "<" at 5, copies "Oi" and moves i
        // to 9, the end.
        while (i < corpo.size()) {
            const qsizetype fecha = corpo.indexOf(QLatin1Char('>'), i);
            const qsizetype abre = fecha < 0 ? -1 : corpo.lastIndexOf(QLatin1Char('<'), fecha);
            // A ">" with no "<" since position i is ordinary text and is copied along: "a > b"
            // stays whole. Each pass moves i past a ">" or to the end, so the loop finishes.
            if (fecha < 0 || abre < i) {
                simples += corpo.mid(i, fecha < 0 ? -1 : fecha + 1 - i);
                i = fecha < 0 ? corpo.size() : fecha + 1;
                continue;
            }
            simples += corpo.mid(i, abre - i);
            i = fecha + 1;
        }
        mail->SetAltBody(simples);
    }
    mail->ClearAttachments();
    // Each of these pointers may be null, which skips its part. StreamNFe is attached from memory
    // under NomeArq, while the Anexos entries are handed over as file names.
    if (StreamNFe)
        mail->AddAttachment(*StreamNFe, NomeArq);
    if (Anexos)
        for (const QString &a : *Anexos)
            mail->AddAttachmentFile(a, QString());
    if (sCC)
        for (const QString &a : *sCC)
            mail->AddCC(a);
    if (sBCC)
        for (const QString &a : *sBCC)
            mail->AddBCC(a);
    if (sReplyTo)
        for (const QString &a : *sReplyTo)
            mail->AddReplyTo(a);
    mail->Send();
}

// ---------------------------------------------------------------- catalogue

void TDOZuDFe::LerParamsIni(bool ApenasSeNaoLido)
{
    // The lookups pass true and load once. A call with false copies the settings' lines again, but
    // has them read from their source only when the list is empty.
    if (ApenasSeNaoLido && FPIniParamsCarregado)
        return;
    TWebServicesConf &ws = FConfiguracoes->WebServices();
    if (ws.Params().Count() == 0)
        ws.LerParams();
    FPIniParams->SetStrings(ws.Params());
    FPIniParamsCarregado = true;
}

void TDOZuDFe::LerServicoChaveDeParams(const QString &NomeSessao, const QString &NomeServico, double &Versao,
                                       QString &URL)
{
    URL.clear();
    double v = Versao;
    LerParamsIni(true);
    // A missing section leaves Versao as it came and URL empty, unlike a section without a
    // versioned key, which sets Versao to 0.
    if (!FPIniParams->SectionExists(NomeSessao))
        return;
    const QString prefixo = NomeServico.toUpper() + QLatin1Char('_');
    QString chave = prefixo + VersaoParaTexto(v);
    // The exact key is used only if it has a value. Setting v to 0 starts the search for a lower
    // version; a requested version of 0 finds none there and ends at the unversioned key.
    if (v <= 0 || FPIniParams->ReadString(NomeSessao, chave, QString()).isEmpty())
        v = 0;
    if (v == 0) {
        TStringList chaves;
        FPIniParams->ReadSection(NomeSessao, chaves);
        for (int i = 0; i < chaves.Count(); ++i) {
            const QString k = chaves[i].toUpper();
            if (!k.startsWith(prefixo))
                continue;
            const double e = TextoParaVersao(k.mid(prefixo.size()));
            // Keeps the highest version not above the requested one: with keys 2.00, 3.10 and 4.00
            // and a request for 3.50, v goes from 0 to 2.00 to 3.10 and 4.00 is refused. A suffix
            // that is no number reads as 0 and cannot win.
            if (v < e && e <= Versao) {
                v = e;
                chave = chaves[i];
            }
        }
    }
    // A result of 0 tells the caller that the address came from the plain service name, or that
    // none was found.
    Versao = v;
    URL = v > 0 ? FPIniParams->ReadString(NomeSessao, chave, QString())
                : FPIniParams->ReadString(NomeSessao, NomeServico, QString());
}

void TDOZuDFe::LerServicoDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                                  const QString &NomeServico, double &Versao, QString &URL, QString &Servico,
                                  QString &SoapAction)
{
    if (ModeloDFe.isEmpty())
        throw EDOZuDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (UF.isEmpty())
        throw EDOZuDFeException(QStringLiteral("UF não pode ser vazia"));

    const QString recurso = FConfiguracoes->WebServices().ResourceName();
    double w = Versao;
    // Reads one section: the address first, then the service and action names from the sections
    // that its "WSDL" and "SoapAction" entries point to. The version found for the address is the
    // ceiling for both; vw is a copy, so those lookups cannot change w.
    const auto lerSecao = [&](const QString &ASecao) {
        LerServicoChaveDeParams(ASecao, NomeServico, w, URL);
        double vw = w;
        // Cleared here because a section without these entries makes no lookup, and values from
        // the section before would remain.
        Servico.clear();
        SoapAction.clear();
        const QString wsdl = FPIniParams->ReadString(ASecao, QStringLiteral("WSDL"), QString());
        if (!wsdl.isEmpty())
            LerServicoChaveDeParams(wsdl, NomeServico, vw, Servico);
        vw = w;
        const QString acao = FPIniParams->ReadString(ASecao, QStringLiteral("SoapAction"), QString());
        if (!acao.isEmpty())
            LerServicoChaveDeParams(acao, NomeServico, vw, SoapAction);
    };

    // "NFe", "SP" and taProducao give "NFe_SP_P"; any other environment ends in "_H".
    QString secao = ModeloDFe + QLatin1Char('_') + UF + QLatin1Char('_') + TipoDaSecao(TipoAmbiente);
    lerSecao(secao);
    // Each section visited once: names compared whole, as the catalogue compares them.
    QStringList visitadas;
    // Follows "Usar" from section to section until an address turns up. If A points to B and B
    // back to A, the third pass finds A already visited and throws. A missing first section is
    // also reported here, since the first read just leaves URL empty.
    while (URL.isEmpty()) {
        if (!secao.isEmpty()) {
            if (visitadas.contains(secao, Qt::CaseInsensitive))
                throw EDOZuDFeException(QStringLiteral("Redirecionamento circular detectado: Sessão ") + Aspas(secao)
                                        + QStringLiteral(" no arquivo ") + Aspas(recurso));
            visitadas.append(secao);
        }
        if (!FPIniParams->SectionExists(secao))
            throw EDOZuDFeException(QStringLiteral("Sessão ") + Aspas(secao)
                                    + QStringLiteral(", não encontrada no arquivo ") + Aspas(recurso));
        const QString usar = FPIniParams->ReadString(secao, QStringLiteral("Usar"), QString());
        if (usar.isEmpty())
            throw EDOZuDFeException(QStringLiteral("URL para o serviço ") + Aspas(NomeServico)
                                    + QStringLiteral(" não encontrada na sessão ") + Aspas(secao)
                                    + QStringLiteral(" no arquivo ") + Aspas(recurso));
        secao = usar;
        // Starts again from the caller's version, since the section before may have lowered w,
        // even to 0.
        w = Versao;
        lerSecao(secao);
    }

    const QString schema = NomeSchemaDoServico(NomeServico);
    // A derived class that names a schema lets the schema files decide: the version found there
    // replaces the catalogue's. An empty name, as this class returns, skips the step.
    if (!schema.isEmpty()) {
        double s = Versao;
        QString arquivo;
        LocalizarSchema(schema, s, arquivo);
        if (s > 0)
            w = s;
    }
    // An unversioned address leaves w at 0, and the caller then keeps the version it asked for.
    if (w > 0)
        Versao = w;
}

void TDOZuDFe::LerServicoDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                                  const QString &NomeServico, double &Versao, QString &URL)
{
    QString servico, acao;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, acao);
}

double TDOZuDFe::LerVersaoDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                                   const QString &NomeServico, double VersaoBase)
{
    QString url;
    // VersaoBase is this method's own copy, so it can serve as the in-out argument and be
    // returned.
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase, url);
    return VersaoBase;
}

QString TDOZuDFe::LerURLDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                                 const QString &NomeServico, double VersaoBase)
{
    QString url;
    // The lookup throws rather than come back without an address, so the result is not empty.
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase, url);
    return url;
}

// ---------------------------------------------------------------- schemas

QString TDOZuDFe::NomeSchemaDoServico(const QString &) { return QString(); }

QString TDOZuDFe::VersaoDoNomeSchema(const QString &NomeArquivo)
{
    const qsizetype p = NomeArquivo.indexOf(FSeparadorPathPadrao);
    if (p < 0)
        return QString();
    // "nfe_v4.00.xsd" gives "4.00": the text after the separator up to the extension, or up to the
    // end when there is none.
    const qsizetype inicio = p + FSeparadorPathPadrao.size();
    const qsizetype fim = NomeArquivo.indexOf(QStringLiteral(".xsd"), inicio);
    return fim < 0 ? NomeArquivo.mid(inicio) : NomeArquivo.mid(inicio, fim - inicio);
}

QString TDOZuDFe::VersaoParaTexto(double Versao)
{
    // Two decimals, as the key and file names are built: 3.1 becomes "3.10" and 4 becomes "4.00".
    // Zero or less gives an empty text.
    return Versao > 0 ? QString::number(Versao, 'f', 2) : QString();
}

double TDOZuDFe::TextoParaVersao(const QString &AVersao)
{
    QString t = AVersao.trimmed();
    // Accepts "3,10" as well as "3.10". Text that is no number becomes 0, which the lookups treat
    // as no version.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

void TDOZuDFe::LocalizarSchema(const QString &NomeSchema, double &Versao, QString &Arquivo)
{
    if (NomeSchema.isEmpty())
        return;
    Arquivo.clear();
    const QString pasta = FConfiguracoes->Arquivos().PathSchemas();
    // The cached list belongs to one folder, so a changed path drops it. Files added later to the
    // same folder are not noticed while the list has entries.
    if (pasta != FPPathSchemasCache) {
        FPSchemasCache.clear();
        FPPathSchemasCache = pasta;
    }
    if (FPSchemasCache.isEmpty()) {
        FPSchemasCache = QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files);
        if (FPSchemasCache.isEmpty())
            throw EDOZuDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: ") + kCRLF + pasta);
        // A fixed order by name: among files with the same version number the search below keeps
        // the first.
        std::sort(FPSchemasCache.begin(), FPSchemasCache.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    }

    QString desejado = NomeSchema;
    // "nfe" with 4.0 looks for "nfe_v4.00.xsd", with 0 for "nfe.xsd".
    if (Versao != 0)
        desejado += FSeparadorPathPadrao + VersaoParaTexto(Versao);
    desejado += QStringLiteral(".xsd");

    QString achado;
    double versaoAchada = 0;
    for (const QString &s : std::as_const(FPSchemasCache))
        if (s.compare(desejado, Qt::CaseInsensitive) == 0) {
            achado = s;
            versaoAchada = Versao;
            break;
        }
    // Without an exact match the highest lower version is taken: a request for 3.50 with files
    // 3.10 and 4.00 gives 3.10. A request for 0 accepts only the plain name.
    if (achado.isEmpty() && Versao > 0) {
        const QString prefixo = NomeSchema + FSeparadorPathPadrao;
        for (const QString &s : std::as_const(FPSchemasCache)) {
            // Names compared as the exact match is: the official files mix letter cases.
            if (!s.startsWith(prefixo, Qt::CaseInsensitive))
                continue;
            const double e = TextoParaVersao(VersaoDoNomeSchema(s));
            if (e > 0 && e > versaoAchada && e <= Versao) {
                versaoAchada = e;
                achado = s;
            }
        }
    }
    // Becomes 0 when nothing fits, but also when a plain "nfe.xsd" was found; an empty Arquivo is
    // what tells the two apart.
    Versao = versaoAchada;
    if (!achado.isEmpty())
        Arquivo = pasta + achado;
}
