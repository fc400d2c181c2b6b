/*
 * Writes a batch of NF-e events as one XML text, reads stored events back and hands the
 * authority's answers to the events they belong to. Writing runs from GerarXml through GerarEvento
 * and GerarInfEvento down to GerarDetEvento, each returning an element that its caller attaches;
 * the document, the alert list and the writer options are shared on the way. It also changes the
 * batch, since an event keeps the id and the date it was given. Reading appends to the same
 * collection that GerarXml writes. Pairing the answers updates the entries and leaves the XML
 * alone.
 */
#include "TEventoNFe.h"

#include "DOZuChaveAcesso.h"
#include "DOZuXmlReader.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "TRetEventoNFe.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

// In these events the recipient speaks, not the issuer, so the issuer's series in the key says
// nothing about the author. GerarAutor relies on this.
bool EhManifestacao(TDOZuTipoEvento ATipo)
{
    return ATipo == teManifDestConfirmacao || ATipo == teManifDestCiencia || ATipo == teManifDestDesconhecimento
           || ATipo == teManifDestOperNaoRealizada;
}

// Turns accent removal off for one event and puts the caller's choice back afterwards,
// whatever happens: a later event or document must not inherit it.
class TGuardaAcentos {
public:
    // The value is saved at construction, so the guard must exist before RetirarAcentos is
    // changed. It is not copyable, as each copy would restore the option again.
    explicit TGuardaAcentos(TDOZuXmlWriterOptions *AOpcoes) : FOpcoes(AOpcoes), FValor(AOpcoes->RetirarAcentos) {}
    ~TGuardaAcentos() { FOpcoes->RetirarAcentos = FValor; }
    TGuardaAcentos(const TGuardaAcentos &) = delete;
    TGuardaAcentos &operator=(const TGuardaAcentos &) = delete;

private:
    TDOZuXmlWriterOptions *FOpcoes;
    bool FValor;
};

QString DataHoraSemFuso(TDateTime ADataHora)
{
    // Milliseconds are decoded only because the call demands them, and then dropped: 9:05:07.800
    // on 2 March 2025 gives "2025-03-02T09:05:07".
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDateTime(ADataHora, a, m, d, h, n, s, ms);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", a, m, d, h, n, s);
}

} // namespace

bool EventoMantemAcentos(TDOZuTipoEvento ATipo)
{
    // The last test is a range over the enum, so it depends on the order of declaration. A type
    // inserted between the two ends keeps its accents without being named here; one declared
    // outside them has to be added by name.
    return ATipo == teAtorInteressadoNFe || ATipo == teCancConcFinanceira
           || (ATipo >= tePagIntegLibCredPresAdq && ATipo <= teAtualizacaoDataPrevisaoEntrega);
}

TEventoNFe::TEventoNFe() : Agora([] { return Now(); }) {}

TEventoNFe::~TEventoNFe() = default;

TDOZuXmlWriterOptions *TEventoNFe::CreateOptions()
{
    return new TDOZuXmlWriterOptions();
}

// Starts from an empty alert list and document, so it can be called again after the batch changes.
// The result is true even when alerts were raised: the caller has to look at ListaDeAlertas.
bool TEventoNFe::GerarXml()
{
    ListaDeAlertas().clear();
    Document()->Clear();

    TDOZuXmlNode *raiz = Document()->CreateElement(QStringLiteral("envEvento"), kNamespaceNFe);
    raiz->SetAttribute(QStringLiteral("versao"), Versao);
    Document()->SetRoot(raiz);
    AddNodeEm(raiz, tcInt64, QStringLiteral("#1"), QStringLiteral("idLote"), 1, 15, 1, Variant(static_cast<long long>(idLote)),
              QStringLiteral("Numero do Lote"));

    for (TInfEventoCollectionItem &Item : Evento)
        raiz->AppendChild(GerarEvento(Item));
    AlertaOcorrencias(QStringLiteral("evento"), Evento.Count(), 20);

    QString Texto = QString::fromUtf8(Document()->Xml());
    // Works on the finished text, so a literal line break inside a value goes too.
    Texto.remove(QLatin1Char('\r'));
    Texto.remove(QLatin1Char('\n'));
    XmlEnvio = Texto;
    return true;
}

void TEventoNFe::AlertaOcorrencias(const QString &ATag, int ACount, int AMaximo)
{
    // Only reports: the surplus stays in the XML. With a maximum of 20, the 21st event raises the
    // alert.
    if (ACount > AMaximo)
        RegistrarAlerta(QStringLiteral("#1"), ATag, QString(),
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(AMaximo));
}

TDOZuXmlNode *TEventoNFe::GerarEvento(TInfEventoCollectionItem &AItem)
{
    TInfEvento &E = AItem.InfEvento;
    // "ID", the 6-digit type, the 44-digit key and the sequence padded to two digits (1 becomes
    // "01") make 2 + 6 + 44 + 2 = 54 characters. A short key or a type without a code falls below
    // that and raises the alert, but the event is still written. GerarInfEvento needs the id set
    // by then.
    E.id = QStringLiteral("ID") + E.TipoEvento() + DigitosDaChave(E.chNFe)
           + QString::number(E.nSeqEvento).rightJustified(2, QLatin1Char('0'));
    if (E.id.size() < 54)
        RegistrarAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(), QStringLiteral("ID de Evento inválido"));

    // Some types keep their accents; the caller's choice comes back for the next event.
    TGuardaAcentos guarda(Opcoes());
    if (EventoMantemAcentos(E.tpEvento))
        Opcoes()->RetirarAcentos = false;
    TDOZuXmlNode *evento = Document()->CreateElement(QStringLiteral("evento"), kNamespaceNFe);
    try {
        evento->SetAttribute(QStringLiteral("versao"), Versao);
        evento->AppendChild(GerarInfEvento(E));
        if (!AItem.signature.URI.isEmpty())
            evento->AppendChild(GerarSignature(AItem.signature));
    } catch (...) {
        // The element has no parent until GerarXml attaches it, so nobody else would delete it.
        // GerarInfEvento and GerarDetEvento follow the same rule.
        delete evento;
        throw;
    }
    return evento;
}

TDOZuXmlNode *TEventoNFe::GerarInfEvento(TInfEvento &E)
{
    // An unset date would go out as 1899-12-30: the event is dated when it is written.
    if (E.dhEvento == 0)
        E.dhEvento = Agora ? Agora() : Now();

    TDOZuXmlNode *inf = Document()->CreateElement(QStringLiteral("infEvento"));
    try {
        inf->SetAttribute(QStringLiteral("Id"), E.id);
        // Read once for two uses: it is written as "cOrgao", and its state abbreviation selects
        // the time zone of "dhEvento".
        const int cOrgao = E.cOrgao();
        AddNodeEm(inf, tcInt, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, cOrgao);
        AddNodeEm(inf, tcStr, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1, PcnTipoAmbienteParaTexto(E.tpAmb),
                  QStringLiteral("Identificação do Ambiente"));
        GerarAutor(inf, E);
        AddNodeEm(inf, tcStr, QStringLiteral("HP12"), QStringLiteral("chNFe"), 44, 44, 1, E.chNFe,
                  QStringLiteral("Chave do DFe"));
        if (!ValidarChaveAcesso(E.chNFe))
            RegistrarAlerta(QStringLiteral("HP12"), QStringLiteral("chNFe"), QString(), QStringLiteral("Chave de NF-e inválida"));
        AddNodeEm(inf, tcStr, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1,
                  DataHoraComFuso(E.dhEvento, CodigoUFParaSiglaAux(cOrgao)));
        AddNodeEm(inf, tcInt, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, E.TipoEvento());
        AddNodeEm(inf, tcInt, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1, E.nSeqEvento);
        AddNodeEm(inf, tcStr, QStringLiteral("HP16"), QStringLiteral("verEvento"), 1, 4, 1, Versao);
        if (TDOZuXmlNode *det = GerarDetEvento(E))
            inf->AppendChild(det);
    } catch (...) {
        delete inf;
        throw;
    }
    return inf;
}

void TEventoNFe::GerarAutor(TDOZuXmlNode *APai, const TInfEvento &E)
{
    // Letters are kept and put in upper case because a CNPJ may be alphanumeric. Without a CNPJ in
    // the event, the author is taken from the key.
    QString autor = TPZ_String::GetNumbersAndLetters(E.CNPJ).toUpper();
    if (autor.isEmpty())
        autor = ChaveAcessoCNPJCPF(DigitosDaChave(E.chNFe));
    // A key of series 910 to 969 is issued by an individual whose CPF fills the CNPJ field.
    const int serie = ChaveAcessoSerie(DigitosDaChave(E.chNFe));
    // A CPF in a 14-position field has three zeros in front: "00012345678909" becomes
    // "12345678909". The cut also applies to a 14-character value given in the event itself.
    // Manifestations are exempt, because their author is not the issuer.
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !EhManifestacao(E.tpEvento))
        autor = autor.right(11);

    if (autor.size() == 14) {
        AddNodeEm(APai, tcStr, QStringLiteral("HP10"), QStringLiteral("CNPJ"), 14, 14, 1, autor, QStringLiteral("CNPJ(MF)"));
        if (!CNPJValidoAux(autor))
            RegistrarAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), kConteudoInvalido);
    } else {
        // Whatever does not have 14 characters lands here, so a malformed document is written as
        // CPF and gets the alert.
        AddNodeEm(APai, tcStr, QStringLiteral("HP11"), QStringLiteral("CPF"), 11, 11, 1, autor, QStringLiteral("CPF"));
        if (!CPFValidoAux(autor))
            RegistrarAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
    }
}

// An unset date-time is written empty, so a required one gets its alert and the schema
// refuses it, instead of going out as 1899-12-30.
QString TEventoNFe::DataHoraComFuso(TDateTime ADataHora, const QString &AUF) const
{
    if (ADataHora == 0)
        return QString();
    return DataHoraSemFuso(ADataHora) + FusoHorarioConfigurado(AUF, ADataHora);
}

TDOZuXmlNode *TEventoNFe::GerarDetEvento(const TInfEvento &E)
{
    TDOZuXmlNode *det = Document()->CreateElement(QStringLiteral("detEvento"));
    try {
        det->SetAttribute(QStringLiteral("versao"), Versao);
        const TDetEvento &D = E.detEvento;
        switch (E.tpEvento) {
        case teCCe: GerarDetCCe(det, D); break;
        case teCancelamento: GerarDetCancelamento(det, D); break;
        case teManifDestConfirmacao:
        case teManifDestCiencia:
        case teManifDestDesconhecimento:
        case teManifDestOperNaoRealizada: GerarDetManifestacao(det, E); break;
        case teEPECNFe: GerarDetEPEC(det, E); break;
        case tePedProrrog1:
        case tePedProrrog2: GerarDetPedProrrog(det, D); break;
        case teCanPedProrrog1:
        case teCanPedProrrog2: GerarDetCanPedProrrog(det, D); break;
        case teCancSubst: GerarDetCancSubst(det, D); break;
        case teComprEntregaNFe: GerarDetComprEntrega(det, D); break;
        case teCancComprEntregaNFe: GerarDetCancComprEntrega(det, D); break;
        case teAtorInteressadoNFe: GerarDetAtorInteressado(det, D); break;
        case teInsucessoEntregaNFe: GerarDetInsucessoEntrega(det, D); break;
        case teCancInsucessoEntregaNFe: GerarDetCancInsucessoEntrega(det, D); break;
        case teConcFinanceira: GerarDetConcFinanceira(det, D); break;
        case teCancConcFinanceira: GerarDetCancConcFinanceira(det, D); break;
        case teCancGenerico:
        case tePagIntegLibCredPresAdq:
        case teImporALCZFM:
        case tePerecPerdaRouboFurtoTranspContratFornec:
        case teFornecNaoRealizPagAntec:
        case teSolicApropCredPres:
        case teDestItemConsPessoal:
        case tePerecPerdaRouboFurtoTranspContratAqu:
        case teAceiteDebitoApuracaoNotaCredito:
        case teImobilizacaoItem:
        case teSolicApropCredCombustivel:
        case teSolicApropCredBensServicos:
        case teManifPedTransfCredIBSSucessao:
        case teManifPedTransfCredCBSSucessao:
        case teAtualizacaoDataPrevisaoEntrega: GerarDetIBSCBS(det, E); break;
        default:
            // A type without a writer gives no element at all, and GerarInfEvento then leaves
            // "detEvento" out without stopping the event.
            delete det;
            return nullptr;
        }
    } catch (...) {
        delete det;
        throw;
    }
    return det;
}

QString TEventoNFe::ObterNomeArquivo(TDOZuTipoEvento ATipo)
{
    const auto PorLote = [this](const char *ASufixo) { return QString::number(idLote) + QLatin1String(ASufixo); };
    // Names built from the key use the first event of the batch, whatever the number of events.
    // PorLote uses only the batch number: lot 7 of teCCe gives "7-cce.xml".
    const auto PorChave = [this](const char *ASufixo) {
        // The key comes from outside: only a valid key of 44 digits may become a file name.
        const QString chave = Evento.Items(0).InfEvento.chNFe;
        const QString digitos = DigitosDaChave(chave);
        // What precedes the digits must be nothing or "NFe"; any other text in front is refused,
        // not silently dropped.
        const QString prefixo = chave.left(chave.size() - digitos.size());
        if ((!prefixo.isEmpty() && prefixo != QLatin1String("NFe")) || digitos.size() != 44 || !TextoSoDigitos(digitos)
            || !ValidarChaveAcesso(digitos))
            throw EventoException(QStringLiteral("Chave de acesso inválida para o nome do arquivo de Evento: ") + chave);
        return digitos + QLatin1String(ASufixo);
    };
    switch (ATipo) {
    case teCCe: return PorLote("-cce.xml");
    case teCancelamento:
    case teCancSubst: return PorLote("-can-eve.xml");
    case teManifDestConfirmacao:
    case teManifDestCiencia:
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada: return PorLote("-man-des.xml");
    case teEPECNFe: return PorChave("-ped-epec.xml");
    case tePedProrrog1:
    case tePedProrrog2: return PorChave("-ped-prorr.xml");
    case teCanPedProrrog1:
    case teCanPedProrrog2: return PorChave("-can-prorr.xml");
    case teComprEntregaNFe: return PorChave("-comp-entr.xml");
    case teCancComprEntregaNFe: return PorChave("-can-entr.xml");
    case teAtorInteressadoNFe: return PorChave("-ator-inter.xml");
    default:
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
}

bool TEventoNFe::LerXMLFromString(const QString &AXML)
{
    TRetEventoNFe Leitor;
    Leitor.XmlRetorno = AXML;
    const bool Result = Leitor.LerXml();

    // The entry is added whatever LerXml returned, so after a false result the batch still has one
    // more entry, holding the text in XML.
    TInfEventoCollectionItem &Item = Evento.New();
    Item.XML = AXML;
    const TInfEvento &Lido = Leitor.InfEvento;
    TInfEvento &E = Item.InfEvento;
    E.id = Lido.id;
    // The getter falls back on the first two digits of the key, so the code passed on may be a
    // derived one.
    E.SetcOrgao(Lido.cOrgao());
    E.tpAmb = Lido.tpAmb;
    E.CNPJ = Lido.CNPJ;
    E.chNFe = Lido.chNFe;
    E.dhEvento = Lido.dhEvento;
    E.tpEvento = Lido.tpEvento;
    E.nSeqEvento = Lido.nSeqEvento;
    E.versaoEvento = Lido.versaoEvento;
    // The reader fills only what the type carries, so the detail comes over whole; its
    // version is never read and stays empty.
    E.detEvento = Lido.detEvento;
    E.detEvento.versao.clear();
    E.detEvento.SetxCondUso(Lido.detEvento.xCondUso());

    Item.signature.URI = Leitor.signature.URI;
    Item.signature.DigestValue = Leitor.signature.DigestValue;
    Item.signature.SignatureValue = Leitor.signature.SignatureValue;
    Item.signature.X509Certificate = Leitor.signature.X509Certificate;

    // Only the first answer of the text is taken; with none, RetInfEvento stays as New left it.
    // NomeArquivo is not among the fields copied.
    if (Leitor.retEvento.Count() > 0) {
        const TRetInfEvento &R = Leitor.retEvento.Items(0).RetInfEvento;
        TRetInfEvento &Dest = Item.RetInfEvento;
        Dest.Id = R.Id;
        Dest.tpAmb = R.tpAmb;
        Dest.verAplic = R.verAplic;
        Dest.cOrgao = R.cOrgao;
        Dest.cStat = R.cStat;
        Dest.xMotivo = R.xMotivo;
        Dest.chNFe = R.chNFe;
        Dest.tpEvento = R.tpEvento;
        Dest.xEvento = R.xEvento;
        Dest.nSeqEvento = R.nSeqEvento;
        Dest.cOrgaoAutor = R.cOrgaoAutor;
        Dest.CNPJDest = R.CNPJDest;
        Dest.emailDest = R.emailDest;
        Dest.dhRegEvento = R.dhRegEvento;
        Dest.nProt = R.nProt;
        Dest.XML = R.XML;
    }
    return Result;
}

bool TEventoNFe::LerXML(const QString &CaminhoArquivo)
{
    return LerXMLFromString(DOZuLerLinhasArquivo(CaminhoArquivo));
}

// Each event takes the first free answer that matches, so the order of the answers does not
// matter: sequences 1 and 2 answered as 2 and 1 still get their own. An event without a match
// keeps the RetInfEvento it had and is not counted.
int TEventoNFe::AtribuirRetornos(const TRetEventoNFe &ARetorno)
{
    QList<bool> Usado(ARetorno.retEvento.Count(), false);
    int Pareados = 0;
    for (TInfEventoCollectionItem &Item : Evento) {
        const TInfEvento &E = Item.InfEvento;
        const QString chave = DigitosDaChave(E.chNFe);
        for (int i = 0; i < ARetorno.retEvento.Count(); ++i) {
            const TRetInfEvento &R = ARetorno.retEvento.Items(i).RetInfEvento;
            if (Usado[i] || DigitosDaChave(R.chNFe) != chave || R.tpEvento != E.tpEvento || R.nSeqEvento != E.nSeqEvento)
                continue;
            // An answer serves one event only; two identical events need two answers.
            Usado[i] = true;
            // The file name belongs to the entry, not to the answer, and the assignment would
            // overwrite it.
            const QString NomeArquivo = Item.RetInfEvento.NomeArquivo;
            Item.RetInfEvento = R;
            Item.RetInfEvento.NomeArquivo = NomeArquivo;
            ++Pareados;
            break;
        }
    }
    return Pareados;
}
