/*
 * Turns an address's state, and optionally a typed name, into a municipality number. Both entry
 * points first make sure the table has rows, then either answer directly or open the shared lookup
 * with a filter. The name search reads the candidates into memory and ends its transaction before
 * any window opens.
 */
#include "pessoas/uT_MunicipioEndereco.h"

#include "TAbsQuery.h"
#include "TAbsReferencia.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "core/TPortaMensagem.h"

namespace {

// Folds a name for comparison: accents removed, upper case, outer spaces trimmed and inner runs
// reduced to one, so " são  paulo" becomes "SAO PAULO".
QString Chave(const QString &pNome)
{
    return TPZ_String::SemAcento(pNome).toUpper().simplified();
}

// A blank state gives an empty filter, which leaves the lookup open to every state.
QString FiltroDaUF(const QString &pUF)
{
    QString lFiltro;
    if (!pUF.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("UF"), pUF.trimmed(), IgualA);
    return lFiltro;
}

// The lookup's 0 means nothing was chosen and becomes an unassigned value, so callers never take
// it for a number.
Variant Escolhido(qint32 pCodigo)
{
    return pCodigo == 0 ? Variant::Unassigned() : Variant(pCodigo);
}

// The municipalities ship with the program; a table someone emptied would leave the lookup
// with nothing to choose, so the operator is offered the shipped list again.
bool HaMunicipios(TAbsDataBase *pBase)
{
    qint64 lLinhas = 0;
    {
        // The block closes this transaction before the question below is shown, so none stays open
        // while the operator decides.
        TAbsTransactionReadOnly t(pBase, QStringLiteral("Municipio"));
        t.StartTransaction();
        TAbsQuery q(&t);
        // The inner select stops at the first row, so the count is 0 or 1 and the check costs the
        // same on a full table.
        q.SQL().SetText(QStringLiteral("select count(*) from (select first 1 ID from UF_MUNICIPIO_IBGE)"));
        q.Open();
        lLinhas = q.Field(0).AsLargeInt();
        q.Close();
        t.Commit();
    }
    if (lLinhas > 0)
        return true;
    if (!TPortaMensagem::Perguntar(QStringLiteral("Não há município cadastrado! A tabela de municípios do IBGE "
                                                  "acompanha o sistema: deseja carregá-la agora?"),
                                   true))
        return false;
    TAbsReferencia::Restaurar(pBase, QStringLiteral("UF_MUNICIPIO_IBGE"));
    return true;
}

}  // namespace

Variant PesquisarMunicipio(TAbsDataBase *pBase, const QString &pUF)
{
    if (!HaMunicipios(pBase))
        return Variant::Unassigned();
    return Escolhido(TPZ_ConsultaComum::Municipios(FiltroDaUF(pUF)));
}

Variant MunicipioPeloNome(TAbsDataBase *pBase, const QString &pUF, const QString &pNome)
{
    // A name that folds to nothing returns before the table is checked, so blank input never
    // raises the question about loading it.
    const QString lProcurado = Chave(pNome);
    if (lProcurado.isEmpty() || !HaMunicipios(pBase))
        return Variant::Unassigned();
    QList<qint32> lIguais, lContem;
    {
        TAbsTransactionReadOnly t(pBase, QStringLiteral("Municipio"));
        t.StartTransaction();
        try {
            TAbsQuery q(&t);
            const bool lComUF = !pUF.trimmed().isEmpty();
            q.SQL().SetText(QStringLiteral("select CODIGO_MUNICIPIO, MUNICIPIO from UF_MUNICIPIO_IBGE")
                            + (lComUF ? QStringLiteral(" where UF = :UF") : QString()));
            if (lComUF)
                q.ParamByName(QStringLiteral("UF")).SetAsString(pUF.trimmed());
            q.Open();
            // Names are compared here and not in SQL, so that both sides pass through Chave. Full
            // matches and partial ones are kept apart.
            for (; !q.Eof(); q.Next()) {
                const QString lNome = Chave(q.Field(1).AsString());
                if (lNome == lProcurado)
                    lIguais << q.Field(0).AsInteger();
                else if (lNome.contains(lProcurado))
                    lContem << q.Field(0).AsInteger();
            }
            q.Close();
        } catch (...) {
            t.Rollback();
            throw;
        }
        t.Commit();
    }
    // A single full match wins however many partial ones there are: "santos" picks Santos even
    // though Santos Dumont contains it.
    if (lIguais.size() == 1)
        return Variant(lIguais.first());
    if (lIguais.isEmpty() && lContem.size() == 1)
        return Variant(lContem.first());
    // The lookup opens on the names that match, searched at once; none match: on the state's.
    QString lFiltro = FiltroDaUF(pUF);
    // Two full matches and three partial ones, for example, open the lookup on all five.
    if (!lIguais.isEmpty() || !lContem.isEmpty())
        TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("CODIGO_MUNICIPIO"), TArrayOfInteger(lIguais + lContem));
    return Escolhido(TPZ_ConsultaComum::Municipios(lFiltro, true));
}
