/*
 * Reads the configuration answer from XML into objects, level by level. TTConfigUf::LerXml takes
 * the state's general data and hands the revenues group to TRetReceita, which reads each revenue
 * and passes its text to LerLista for the nested code lists. A reader works on the text put in its
 * Arquivo, so that must be set before LerXml. The LerXml methods turn an Exception into false and
 * keep what was read up to then. They add to their lists without clearing them, so a second call
 * on the same object appends.
 */
#include "dfe/gnre/TConfigUf.h"

#include "Exception.h"
#include "dfe/gnre/GNREComum.h"

namespace {

QString Flag(const QString &AGrupo, const char *ANome) { return GNRE::ConteudoDoElemento(AGrupo, QLatin1String(ANome)); }

// Serves the four lists that share TRetInfCodigo. For an additional field, overload resolution
// prefers the non-template function below.
template <class T>
void LerEntrada(TLeitor &L, T &E)
{
    E.codigo = L.rCampo(tcInt, QStringLiteral("ns1:codigo")).AsInteger();
    E.descricao = L.rCampo(tcStr, QStringLiteral("ns1:descricao")).AsString();
}

void LerEntrada(TLeitor &L, TRetInfCampoAdicional &E)
{
    const QString item = L.Grupo;
    E.obrigatorio = L.rCampo(tcStr, QStringLiteral("ns1:obrigatorio")).AsString();
    const QString codigo = Flag(item, "ns1:codigo").trimmed();
    bool ok = false;
    E.codigo = codigo.toInt(&ok);
    // An empty or non-numeric code ends the whole list: the exception is caught in
    // TRetListaCodigos::LerXml. The entry was created before this call, so it stays in the list,
    // partly filled.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(codigo));
    E.tipo = Flag(item, "ns1:tipo");
    E.tamanho = L.rCampo(tcInt, QStringLiteral("ns1:tamanho")).AsInteger();
    // Read only when the element is present; otherwise casasDecimais keeps its initial 0.
    if (item.contains(QLatin1String("ns1:casasDecimais")))
        E.casasDecimais = L.rCampo(tcInt, QStringLiteral("ns1:casasDecimais")).AsInteger();
    E.titulo = L.rCampo(tcStr, QStringLiteral("ns1:titulo")).AsString();
}

// Reads a nested list of a revenue when its condition holds and copies it into the revenue.
template <class T>
void LerLista(bool ACondicao, const QString &AGrupo, const char *ALista, const char *AItem,
              TDOZuCollection<TRetInfItem<T>> &ADestino)
{
    TRetListaCodigos<T> leitor(ALista, AItem);
    // When the revenue does not ask for the list, the destination stays empty even if the group is
    // in the XML.
    if (!ACondicao)
        return;
    leitor.Leitor().Arquivo = AGrupo;
    leitor.LerXml();  // a failure keeps what was read
    for (const auto &item : leitor.Lista)
        ADestino.New().Entrada = item.Entrada;
}

} // namespace

// The body lives in this .cpp, so the instantiations come from the LerLista calls below; a new
// entry type needs such a use here, plus a fitting LerEntrada.
template <class T>
bool TRetListaCodigos<T>::LerXml()
{
    try {
        FLeitor.Grupo = FLeitor.Arquivo;
        if (FLeitor.rExtrai(1, FGrupo).isEmpty())
            return false;
        int i = 1;
        // i is the occurrence number of the item, counted from 1; the first one not found ends the
        // loop.
        for (; !FLeitor.rExtrai(2, FItem, QString(), i).isEmpty(); ++i)
            LerEntrada(FLeitor, Lista.New().Entrada);
        // Still 1 means the group exists but holds no item. One blank entry is added, so a count
        // of 1 does not prove that a code was read.
        if (i == 1)
            Lista.New();
        return true;
    } catch (const Exception &) {
        return false;
    }
}

bool TRetReceita::LerXml()
{
    try {
        FLeitor.Grupo = FLeitor.Arquivo;
        if (FLeitor.rExtrai(1, QStringLiteral("ns1:receitas")).isEmpty())
            return false;
        int i = 1;
        for (; !FLeitor.rExtrai(2, QStringLiteral("ns1:receita"), QString(), i).isEmpty(); ++i) {
            // The entry is created before its code is checked, so a revenue with a bad code
            // remains as the last, nearly empty one, and later revenues are not read.
            TRetInfReceitaCollectionItem &item = retReceita.New();
            TRetInfReceita &r = item.RetInfReceita;
            const QString grupo = FLeitor.Grupo;
            const QString codigo = FLeitor.rAtributo(QStringLiteral("codigo"), QStringLiteral("ns1:receita")).AsString();
            bool ok = false;
            r.codigo = codigo.trimmed().toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(codigo));
            r.descricao = FLeitor.rAtributo(QStringLiteral("descricao"), QStringLiteral("ns1:receita")).AsString();
            if (grupo.contains(QLatin1String("courier")))
                r.courier = FLeitor.rAtributo(QStringLiteral("courier"), QStringLiteral("ns1:receita")).AsString();
            // Flags are kept as sent and not trimmed. A missing element gives an empty text, which
            // Sim treats as no.
            r.exigeContribuinteEmitente = Flag(grupo, "ns1:exigeContribuinteEmitente");
            r.exigeDetalhamentoReceita = Flag(grupo, "ns1:exigeDetalhamentoReceita");
            r.exigeProduto = Flag(grupo, "ns1:exigeProduto");
            r.exigePeriodoReferencia = Flag(grupo, "ns1:exigePeriodoReferencia");
            r.exigePeriodoApuracao = Flag(grupo, "ns1:exigePeriodoApuracao");
            r.exigeParcela = Flag(grupo, "ns1:exigeParcela");
            r.valorExigido = Flag(grupo, "ns1:valorExigido");
            r.exigeDocumentoOrigem = Flag(grupo, "ns1:exigeDocumentoOrigem");
            r.exigeContribuinteDestinatario = Flag(grupo, "ns1:exigeContribuinteDestinatario");
            r.exigeDataVencimento = Flag(grupo, "ns1:exigeDataVencimento");
            r.exigeDataPagamento = Flag(grupo, "ns1:exigeDataPagamento");
            r.exigeConvenio = Flag(grupo, "ns1:exigeConvenio");
            r.exigeCamposAdicionais = Flag(grupo, "ns1:exigeCamposAdicionais");
            r.aceitaPgPix = Flag(grupo, "ns1:aceitaPgPix");
            LerLista(GNRE::Sim(r.exigeDetalhamentoReceita), grupo, "ns1:detalhamentosReceita",
                     "ns1:detalhamentoReceita", item.retDetalhamentoReceita);
            LerLista(GNRE::Sim(r.exigeProduto), grupo, "ns1:produtos", "ns1:produto", item.retProduto);
            // Periods are the only list that needs two flags: both the reference period and the
            // apuração period must be "S".
            LerLista(GNRE::Sim(r.exigePeriodoReferencia) && GNRE::Sim(r.exigePeriodoApuracao), grupo,
                     "ns1:periodosApuracao", "ns1:periodoApuracao", item.retPeriodoApuracao);
            LerLista(GNRE::Sim(r.exigeDocumentoOrigem), grupo, "ns1:tiposDocumentosOrigem",
                     "ns1:tipoDocumentoOrigem", item.retTipoDocumentoOrigem);
            LerLista(GNRE::Sim(r.exigeCamposAdicionais), grupo, "ns1:camposAdicionais", "ns1:campoAdicional",
                     item.retCampoAdicional);
        }
        // As with the code lists, a group without revenues gets one blank entry.
        if (i == 1)
            retReceita.New();
        return true;
    } catch (const Exception &) {
        return false;
    }
}

// Returns false when the root element is missing or an Exception arises while reading. A failure
// inside the revenues does not reach this result.
bool TTConfigUf::LerXml()
{
    try {
        FLeitor.Grupo = FLeitor.Arquivo;
        if (FLeitor.rExtrai(1, QStringLiteral("ns1:TConfigUf")).isEmpty())
            return false;
        const QString raiz = FLeitor.Grupo;
        Ambiente = GNRE::TextoAmbiente(FLeitor.rCampo(tcStr, QStringLiteral("ns1:ambiente")).AsString());
        Uf = FLeitor.rCampo(tcStr, QStringLiteral("ns1:Uf")).AsString();
        codigo = FLeitor.rCampo(tcInt, QStringLiteral("ns1:codigo")).AsInteger();
        descricao = FLeitor.rCampo(tcStr, QStringLiteral("ns1:descricao")).AsString();
        exigeUfFavorecida = Flag(raiz, "ns1:exigeUfFavorecida");
        enderecoObr.emitCpf = FLeitor.rCampo(tcStr, QStringLiteral("ns1:emitCpf")).AsString();
        enderecoObr.emitCnpj = FLeitor.rCampo(tcStr, QStringLiteral("ns1:emitCnpj")).AsString();
        exigeReceita = Flag(raiz, "ns1:exigeReceita");
        // Revenues are read only when the state asks for one and the group is there; otherwise the
        // flags inside this block stay as they were.
        if (GNRE::Sim(exigeReceita) && !FLeitor.rExtrai(2, QStringLiteral("ns1:receitas")).isEmpty()) {
            const QString receitas = FLeitor.Grupo;
            InfReceita.Leitor().Arquivo = receitas;
            // The result is ignored on purpose of the count below: revenues read before a failure
            // remain in the list and still count.
            InfReceita.LerXml();
            if (InfReceita.retReceita.Count() > 0) {
                // The search covers the text of the whole group and takes the first match. If the
                // first revenue lacks exigeProduto and the second has "S", the general flag is
                // "S"; if the first has "N", it is "N" whatever the others say. Use the flags in
                // retReceita for a given revenue.
                exigeDetalhamentoReceita = Flag(receitas, "ns1:exigeDetalhamentoReceita");
                exigeContribuinteEmitente = Flag(receitas, "ns1:exigeContribuinteEmitente");
                exigeProduto = Flag(receitas, "ns1:exigeProduto");
                exigeDataVencimento = Flag(receitas, "ns1:exigeDataVencimento");
                exigeDocumentoOrigem = Flag(receitas, "ns1:exigeDocumentoOrigem");
                exigePeriodoApuracao = Flag(receitas, "ns1:exigePeriodoApuracao");
                exigeDataPagamento = Flag(receitas, "ns1:exigeDataPagamento");
                exigePeriodoReferencia = Flag(receitas, "ns1:exigePeriodoReferencia");
                exigeContribuinteDestinatario = Flag(receitas, "ns1:exigeContribuinteDestinatario");
                exigeParcela = Flag(receitas, "ns1:exigeParcela");
                exigeConvenio = Flag(receitas, "ns1:exigeConvenio");
            }
        }
        return true;
    } catch (const Exception &) {
        return false;
    }
}
