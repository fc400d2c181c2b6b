/*
 * Finds, creates and opens customised copies of dynamic layouts, all of them rows of
 * SYS_RELATORIO_ITEM. Customizar is the usual way in: it builds an object that counts the copies,
 * gets a key from ToInteger, Consulta or Novo, and hands it to Editar. InstalarNosImpressos plugs
 * that same path into the print settings. The sign of a key tells a supplied layout from a copy,
 * and 0 stands for no key, so callers test for it before using a result.
 */
#include "relatorio/uTCfg_RelDinCustomizado.h"
#include "Auxiliares.h"
#include "config/parameters/uTCfg_ParametroImpresso.h"

#include <memory>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"
#include "enums/TRelatorioDinamicoModelo.h"

namespace {

const QString kTabela = QStringLiteral("SYS_RELATORIO_ITEM");

// No cache: a count or a key read before a copy was made would hide it.
Variant Lookup(const Variant &pChave, const char *pChaveCampo, const char *pResultado,
               const QString &pCondicao = QString())
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, QLatin1String(pChaveCampo), kTabela, QLatin1String(pResultado),
                                             pCondicao, nullptr, false);
}

}  // namespace

TCfg_RelDinCustomizado::TCfg_RelDinCustomizado(TComponent *AOwner, qint32 pItemId)
    : TComponent(AOwner), FItemID(pItemId)
{
    // COUNT(*) stands where a column name goes, so the lookup answers how many rows name pItemId
    // as their source. The count is not refreshed: a later Novo on this object leaves Count,
    // Existe and ToInteger as they were.
    const Variant c = Lookup(Variant(pItemId), "RELATORIO_ORIGINAL", "COUNT(*)");
    FCount = VazioOuBrancos(c) ? 0 : c.AsInteger();
}

qint32 TCfg_RelDinCustomizado::ToInteger() const
{
    // With several copies the lookup could not tell which one is meant, so they give 0 just as
    // none does; Existe tells the two apart.
    if (FCount != 1)
        return 0;
    const Variant v = Lookup(Variant(FItemID), "RELATORIO_ORIGINAL", "ID");
    return VazioOuBrancos(v) ? 0 : v.AsInteger();
}

// NomeCopia(-12, 5, "Vendas") gives "*C*(-12)5: Vendas". That prefix takes 11 characters, so a
// description of 49 fits whole, while one of 50 makes 61 and is cut to 59, keeping 48 of it. The
// description goes in last, so a "%1" inside it is not taken for a place to fill.
QString TCfg_RelDinCustomizado::NomeCopia(qint32 pNovo, qint32 pOrigem, const QString &pDescricao)
{
    QString n = QStringLiteral("*C*(%1)%2: %3").arg(pNovo).arg(pOrigem).arg(pDescricao);
    // 59, not 60: the stored names were always cut one short.
    if (n.size() > 60)
        n = n.left(59);
    return n;
}

qint32 TCfg_RelDinCustomizado::Novo()
{
    // The empty function makes the other overload name the copy through NomeCopia.
    return Novo({}, QStringLiteral("Ocorreu um erro ao Criar o layout: "));
}

qint32 TCfg_RelDinCustomizado::Novo(const std::function<QString(const QString &pDescricao)> &pNome,
                                    const QString &pErro)
{
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    // The free key is negated, so 12 is stored as -12; IsOriginal and Original rely on that sign.
    // It is drawn before the copy's transaction starts.
    const qint32 lNovo = -TRel_ExploradorDinamico::ChaveLivre(lBase, nullptr, QStringLiteral("GEN_SYS_RELATORIO_ITEM"),
                                                              QStringLiteral("SYS_RELATORIO_ITEM"));
    std::unique_ptr<TAbsTransaction> t(lBase->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        TAbsQuery q(t.get());
        q.SQL().SetText(QStringLiteral("select * from SYS_RELATORIO_ITEM where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(FItemID);
        q.Open();
        // A source that is gone stops the copy before anything is inserted.
        if (q.Eof())
            throw TExceptionValidacao(QStringLiteral("Layout %1 não encontrado.").arg(FItemID));
        TAbsQuery i(t.get());
        i.SQL().SetText(QStringLiteral(
            "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, MODIFICADO, "
            "DELETADO, LAYOUT, MODELO, RELATORIO_ORIGINAL) values (:ID, :FK_SYS_RELATORIO_PASTA, :DESCRICAO, "
            ":TAMANHO, :TIPO, :MODIFICADO, :DELETADO, :LAYOUT, :MODELO, :RELATORIO_ORIGINAL)"));
        i.ParamByName(QStringLiteral("ID")).SetAsInteger(lNovo);
        // Taken over from the source as they are. ID, DESCRICAO, LAYOUT and RELATORIO_ORIGINAL are
        // left out because each needs its own treatment below.
        for (const char *c : {"FK_SYS_RELATORIO_PASTA", "TAMANHO", "TIPO", "MODIFICADO", "DELETADO", "MODELO"})
            i.ParamByName(QLatin1String(c)).SetValue(q.FieldByName(QLatin1String(c)).AsVariant());
        // A source without a layout gives a copy with a null one, not an empty blob.
        if (q.FieldByName(QStringLiteral("LAYOUT")).IsNull())
            i.ParamByName(QStringLiteral("LAYOUT")).Clear();
        else
            i.ParamByName(QStringLiteral("LAYOUT")).SetAsBlob(q.FieldByName(QStringLiteral("LAYOUT")).AsBytes());
        const QString lDescricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // A name from pNome is stored as returned; only NomeCopia shortens.
        i.ParamByName(QStringLiteral("DESCRICAO"))
            .SetAsString(pNome ? pNome(lDescricao)
                               : NomeCopia(lNovo, q.FieldByName(QStringLiteral("ID")).AsInteger(), lDescricao));
        i.ParamByName(QStringLiteral("RELATORIO_ORIGINAL")).SetAsInteger(q.FieldByName(QStringLiteral("ID")).AsInteger());
        i.ExecSQL();
        // The cursor is closed while its transaction is still open, as the commit ends it.
        q.Close();
        t->Commit();
    } catch (const Exception &e) {
        // Undone first, then reported: the new message is pErro, a carriage return and the cause,
        // so pErro should read as the start of a sentence.
        t->Rollback();
        throw TExceptionValidacao(pErro + QChar(13) + e.Message());
    }
    return lNovo;
}

qint32 TCfg_RelDinCustomizado::Consulta(qint32 pItemId)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Relatórios Dinâmicos Customizados");
    c.vDefinicao.SQLSelect = QStringLiteral("select ID, DESCRICAO from SYS_RELATORIO_ITEM");
    // For pItemId 7 this becomes "RELATORIO_ORIGINAL = 7 and (select count(*) ...
    // relatorio_original = 7) > 1". A single copy therefore gives an empty list; that case belongs
    // to ToInteger.
    c.vDefinicao.SQLFiltro =
        QStringLiteral("%1 and (select count(*) from sys_relatorio_item where relatorio_original = %2) > 1")
            .arg(QStringLiteral("RELATORIO_ORIGINAL = %1").arg(pItemId))
            .arg(pItemId);
    c.vDefinicao.SQLOrdem = QStringLiteral("ID");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    const Variant r = c.Execute(nullptr);
    if (VazioOuBrancos(r))
        return 0;
    return r.AsInteger();
}

// Reads model, name and folder in turn and throws at the first one missing, before the designer
// opens.
void TCfg_RelDinCustomizado::Editar(qint32 pItemId)
{
    const Variant lModelo = Lookup(Variant(pItemId), "ID", "MODELO");
    if (VazioOuBrancos(lModelo))
        throw TExceptionValidacao(QStringLiteral("Modelo não encontrado!"));
    const Variant lNome =
        Lookup(Variant(pItemId), "ID", "DESCRICAO", QStringLiteral("MODELO = %1").arg(lModelo.AsInteger()));
    if (VazioOuBrancos(lNome))
        throw TExceptionValidacao(QStringLiteral("Descrição não encontrada!"));
    const Variant lPasta = Lookup(Variant(pItemId), "ID", "FK_SYS_RELATORIO_PASTA");
    if (VazioOuBrancos(lPasta))
        throw TExceptionValidacao(QStringLiteral("Pasta não encontrada!"));
    // The key itself is not passed on; the designer works from name, folder and model. The new key
    // at the start of NomeCopia's names keeps copies of one layout apart here.
    TRel_VisualizadorDinamico::GeradorLayout(lNome.AsString(), lPasta.AsInteger(),
                                             TRelatorioDinamicoModelo(lModelo.AsInteger()), QString(), QString(),
                                             QString(), QString(), 0);
}

qint32 TCfg_RelDinCustomizado::Original(qint32 pItemId)
{
    if (pItemId > 0)
        return pItemId;
    // One step back: -12 copied from 7 gives 7. That is enough for copies made by Customizar,
    // which copies only supplied layouts.
    const Variant v = Lookup(Variant(pItemId), "ID", "RELATORIO_ORIGINAL");
    return VazioOuBrancos(v) ? 0 : v.AsInteger();
}

qint32 TCfg_RelDinCustomizado::Customizar(qint32 pItemId)
{
    TCfg_RelDinCustomizado c(nullptr, pItemId);
    qint32 lChave = pItemId;
    // A copy skips this block and goes to the designer under its own key.
    if (c.IsOriginal()) {
        lChave = 0;
        // The question is asked only when a copy exists. Answering no leaves lChave at 0, which
        // leads to a further copy below.
        if (c.Existe() &&
            TPortaMensagem::Perguntar(
                QStringLiteral("Já existe uma customização para este Layout Dinâmico, deseja editar o mesmo?"))) {
            lChave = c.ToInteger();
            // Copies exist here, so 0 can only mean several and the operator has to pick. Picking
            // none ends the whole edit instead of creating a copy.
            if (lChave == 0) {
                lChave = c.Consulta(pItemId);
                if (lChave == 0)
                    return 0;
            }
        }
        if (lChave == 0)
            lChave = c.Novo();
    }
    c.Editar(lChave);
    return lChave;
}

void TCfg_RelDinCustomizado::InstalarNosImpressos()
{
    // The hook is reached without an instance, so one assignment serves the settings edited after
    // it.
    TCfg_ParametroImpresso::EditorLayoutDinamico() = [](TCfg_ParametroImpresso *, const Variant &pLayout) {
        const qint32 lEditado = Customizar(pLayout.AsInteger());
        // Given up: the setting keeps the layout it holds.
        return lEditado == 0 ? Variant::Unassigned() : Variant(lEditado);
    };
}
