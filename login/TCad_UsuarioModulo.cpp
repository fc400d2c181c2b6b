/*
 * Loads the module rights of one user or one profile and gives each row a readable caption. The
 * base class builds its query from four names supplied by the derived classes, so both owners
 * share all the logic. CreateDtSet adds the joined module columns to the record set, LoadFromDB
 * fills the rows and then composes their captions, and later changes to a caption's parts
 * recompose it through FieldOnChange. The record set's status decides which changes count as the
 * operator's: captions are written while it says loading, rights while it does not.
 */
#include "login/TCad_UsuarioModulo.h"

#include <QRegularExpression>

#include "TAbsDtSet.h"
#include "uT_CRC32String.h"

namespace {

// Name, type and text width of a column the rights table itself does not have; the width is 0 for
// integers.
struct TCampoModulo {
    const char *Nome;
    TFieldType Tipo;
    int Tamanho;
};
// These match the SYS_MODULO columns of the select, except DESCRICAO_SISTEMA, which the query does
// not return and this class fills itself.
constexpr TCampoModulo kCamposModulo[] = {
    {"TIPO", ftInteger, 0},       {"GRUPO", ftInteger, 0},
    {"SUBGRUPO", ftInteger, 0},   {"DESCRICAO", ftString, 100},
    {"SISTEMA", ftString, 100},   {"DESCRICAO_SISTEMA", ftString, 200},
    {"MODULO", ftString, 200},    {"PERMISSAO_MODULO", ftInteger, 0},
    {"PERMISSOES_REFERENCIADAS", ftString, 1000},
};

}  // namespace

QString TCad_ModulosPermissao::NomeEdicao(int pEdicao)
{
    switch (pEdicao) {
    case 0:
        return QStringLiteral("Zelnar Server");
    case 1:
        return QStringLiteral("Zelnar PDV");
    case 2:
        return QStringLiteral("Zelnar Util");
    case 4:
        return QStringLiteral("Zelnar");
    default:
        // Numbers from 0 to 64 without a name of their own are padded to two digits: 3 gives
        // "Sistema 03". Anything else is shown plainly, so 70 gives "Edição 70" and -1 gives
        // "Edição -1".
        return pEdicao >= 0 && pEdicao <= 64 ? QStringLiteral("Sistema %1").arg(pEdicao, 2, 10, QLatin1Char('0'))
                                             : QStringLiteral("Edição %1").arg(pEdicao);
    }
}

// With "Vendas" and "[0][4]" the result is "Vendas - [Zelnar Server] [Zelnar]  - " followed by the
// module code. Each edition brings its own trailing space, hence the two spaces before the last
// dash. Rows are found by this text, so a change in spacing breaks any caption kept or compared
// elsewhere.
QString TCad_ModulosPermissao::DescricaoSistema(const QString &pDescricao, const QString &pSistema,
                                                const QString &pModulo)
{
    // Accepts spaces inside the brackets and a minus sign, and ignores whatever stands outside
    // them. Without a match the edition part is empty.
    static const QRegularExpression kEdicao(QStringLiteral("\\[\\s*(-?\\d+)\\s*\\]"));
    QString lEdicoes;
    for (auto it = kEdicao.globalMatch(pSistema); it.hasNext();)
        lEdicoes += QLatin1Char('[') + NomeEdicao(it.next().captured(1).toInt()) + QStringLiteral("] ");
    return pDescricao + QStringLiteral(" - ") + lEdicoes + QStringLiteral(" - ") + CodigoModulo(pModulo);
}

void TCad_ModulosPermissao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = Tabela();
    DefTabela().Generator = Gerador();
    DefTabela().GeneratorField = QStringLiteral("ID");
    // The owner's key comes first, and the same column links these rows to the master's ID. In the
    // query below, :ID is therefore the owner's ID, not that of a rights row. For a user, the
    // placeholders become SYS_USUARIO_MODULO, SYS_USUARIO and FK_USUARIO.
    SetPrimaryKeys({ChaveDono(), QStringLiteral("ID")});
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = ChaveDono();
    // Modules without type, group or subgroup never reach a tree.
    DefTabela().SQL_Select = QStringLiteral(
                                 "select UM.*, MD.TIPO, MD.GRUPO, MD.SUBGRUPO, MD.DESCRICAO, MD.SISTEMA, MD.MODULO,\r"
                                 "MD.PERMISSAO_MODULO, MD.PERMISSOES_REFERENCIADAS\r"
                                 "from %1 UM\r"
                                 "join SYS_MODULO MD on (MD.ID = UM.FK_MODULO)\r"
                                 "join %2 SU on (SU.ID = UM.%3)\r"
                                 "where SU.ID = :ID and MD.TIPO is not null and MD.GRUPO is not null\r"
                                 "and MD.SUBGRUPO is not null\r"
                                 "order by MD.TIPO, MD.GRUPO, MD.SUBGRUPO, UM.ID")
                                 .arg(Tabela(), TabelaDono(), ChaveDono());
}

void TCad_ModulosPermissao::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // After the table's columns: the record set rebuilds its definitions from the table.
    DtSet()->OnBeforeCreateFields = [](auto *d) {
        // A column already defined is skipped, so a name the table happens to have is not added
        // twice.
        for (const TCampoModulo &c : kCamposModulo)
            if (!d->FieldDefs().Find(QLatin1String(c.Nome)))
                d->FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho, false);
    };
}

void TCad_ModulosPermissao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // These are the three parts of the caption, so a change in any of them has to refresh it.
    for (const char *n : {"DESCRICAO", "SISTEMA", "MODULO"})
        Campo(QLatin1String(n))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

// Does nothing unless the record set is browsing, so filling rows during a load does not trigger
// it. ComporDescricao covers that case in one pass.
void TCad_ModulosPermissao::FieldOnChange(TField *Sender)
{
    if (!Sender || DtSet()->Status() != DtSetSt_Browsing)
        return;
    TAbsDtSet *s = DtSet();
    // FindField gives null for an absent column, and with any part missing the caption is left as
    // it is.
    TField *d = s->FindField(QStringLiteral("DESCRICAO_SISTEMA"));
    TField *lDescricao = s->FindField(QStringLiteral("DESCRICAO"));
    TField *lSistema = s->FindField(QStringLiteral("SISTEMA"));
    TField *lModulo = s->FindField(QStringLiteral("MODULO"));
    if (!d || !lDescricao || !lSistema || !lModulo)
        return;
    const QString lTexto = DescricaoSistema(lDescricao->AsString(), lSistema->AsString(), lModulo->AsString());
    // Writes only when the text differs and the row is open for editing, as a field cannot be
    // assigned outside those states.
    if (d->AsString() != lTexto && (s->State() == dsEdit || s->State() == dsInsert))
        d->SetAsString(lTexto);
}

void TCad_ModulosPermissao::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    // The rows have to be in place before their captions can be composed from them.
    TBaseSistema::LoadFromDB(pKeyValue);
    ComporDescricao();
}

void TCad_ModulosPermissao::ComporDescricao()
{
    // The captions are made on the client, as loaded rows: they mark no row as changed.
    TAbsDtSet *d = DtSet();
    // The status found on entry is restored on both the normal and the failing path, as is the
    // display. A record set left in loading would silence FieldOnChange.
    const TDtSetStatus lStatus = d->Status();
    d->SetStatus(DtSetSt_Loading);
    d->DisableControls();
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            Campo(QStringLiteral("DESCRICAO_SISTEMA"))
                ->SetAsString(DescricaoSistema(Campo(QStringLiteral("DESCRICAO"))->AsString(),
                                               Campo(QStringLiteral("SISTEMA"))->AsString(),
                                               Campo(QStringLiteral("MODULO"))->AsString()));
            d->Post();
        }
        // Leaves the cursor on the first row, because the loop ends past the last one.
        d->First();
    } catch (...) {
        d->SetStatus(lStatus);
        d->EnableControls();
        throw;
    }
    d->SetStatus(lStatus);
    d->EnableControls();
}

// Unlike ComporDescricao, this leaves the status alone, so the rows count as changed and are
// written by the next save. If a row fails, those before it keep the new value and the exception
// goes on to the caller.
void TCad_ModulosPermissao::SetAllPermissoes(int pPermicao)
{
    TAbsDtSet *d = DtSet();
    d->DisableControls();
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            Campo(QStringLiteral("PERMISSAO"))->SetAsInteger(pPermicao);
            d->Post();
        }
    } catch (...) {
        d->First();
        d->EnableControls();
        throw;
    }
    d->First();
    d->EnableControls();
}
