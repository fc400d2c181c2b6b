/*
 * Copies a report layout, or a whole report with its layout and filters, from a model database
 * into the destination database. Each transfer first reads the rows it needs from the model into
 * memory through one read-only transaction, ends it, asks Confirmar if it is set, and then writes
 * in a single destination transaction. Folders are written before the item, the item before the
 * report and the report before its filters, since each step needs the local key made by the one
 * before. ID_MODELO_ORIGEM ties a local row to its model row, so a repeated transfer updates
 * instead of duplicating. The remaining methods connect to the model and browse it.
 */
#include "relatorio/uTOtr_TransfereLayoutDinamico.h"

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <algorithm>

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "config/TSysCfgSegredo.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

using TLinha = QHash<QString, Variant>;
using TBlobs = QHash<QString, QByteArray>;

// Each of these lists names the columns read from the model and also those written to the
// destination, so a column added here must exist in both databases. ID must stay in the list:
// Gravar takes the model key from it.
const QStringList kCamposPasta = {"ID", "DESCRICAO", "PARENT_ID"};
const QStringList kCamposItem = {"ID",       "FK_SYS_RELATORIO_PASTA", "DESCRICAO", "TAMANHO", "TIPO",
                                 "MODIFICADO", "DELETADO",             "LAYOUT",    "MODELO"};
// The names go into the SQL as they stand, so their spelling has to match the columns of the
// tables.
const QStringList kCamposRelatorio = {"ID",
                                      "FK_CLIENTE",
                                      "FK_RELATORIO_ITEM",
                                      "FK_VERSAO_MINIMA",
                                      "STATUS",
                                      "PADRAO",
                                      "DESCRICAO",
                                      "NAVEGACAO_MENU",
                                      "PERMICAO_MODULO",
                                      "PERMICAO_DESCRICAO",
                                      "PERMICAO_TIPO",
                                      "PERMICAO_GRUPO",
                                      "PERMICAO_SUBGRUPO",
                                      "PERMICAO_SISTEMA",
                                      "UUID",
                                      "DATE_TIME"};
// These rows do not pass through Gravar; TransferirRelatorio inserts them itself and replaces ID
// and FK_SYS_RELATORIO with local keys.
const QStringList kCamposFiltro = {"ID",
                                   "FK_SYS_RELATORIO",
                                   "DESCRICAO",
                                   "TIPO_DADO",
                                   "TIPO_LOOKUP",
                                   "TIPO_ENUMERADO",
                                   "POSICAO",
                                   "OBRIGATORIO",
                                   "FILTRO_MANUAL",
                                   "FILTRO_MANUAL_PARAMETRO",
                                   "FILTRO_MANUAL_PARAMETRO_2",
                                   "FILTRO_MANUAL_ATIVA",
                                   "CHK_CAMPO_ADICIONAL",
                                   "UUID_CAMPO_ADICIONAL",
                                   "VALOR_INICIAL",
                                   "VALOR_INICIAL_2"};

// Rows of a model table by one key column, every value as read (blobs as bytes).
QList<TLinha> LerLinhas(TAbsTransaction *t, const QString &pTabela, const QStringList &pCampos, const char *pChave,
                        qint32 pValor, const QString &pOrdem = QString())
{
    TAbsQuery q(t);
    // Table, columns and order are pasted into the text and come from constants of this source;
    // the key value is bound as a parameter.
    q.SQL().SetText(QStringLiteral("select %1 from %2 where %3 = :V%4")
                        .arg(pCampos.join(QStringLiteral(", ")), pTabela, QLatin1String(pChave),
                             pOrdem.isEmpty() ? QString() : QStringLiteral(" order by ") + pOrdem));
    q.ParamByName(QStringLiteral("V")).SetAsInteger(pValor);
    q.Open();
    QList<TLinha> r;
    while (!q.Eof()) {
        TLinha l;
        for (const QString &c : pCampos) {
            TAbsField &f = q.FieldByName(c);
            // The layout's bytes are kept as Base64 text, because a conversion of raw binary to a
            // string could alter them. Gravar decodes the column of the same name, so the two
            // places must change together. A null layout stays null.
            if (c == QLatin1String("LAYOUT"))
                l.insert(c, f.IsNull() ? Variant::Null() : Variant(QString::fromLatin1(f.AsBytes().toBase64())));
            else
                l.insert(c, f.AsVariant());
        }
        r.append(l);
        q.Next();
    }
    q.Close();
    return r;
}

// Returns the first column of the first row. No row and a null column both give Null, so the
// caller cannot tell them apart.
Variant Valor(TAbsTransaction *t, const QString &pSQL, std::initializer_list<Variant> pParams)
{
    TAbsQuery q(t);
    // With binding by position the nth "?" of the text takes the nth entry of pParams, so their
    // order must agree.
    q.SetBindMode(TAbsQuery::TBindMode::PorPosicao);
    q.SQL().SetText(pSQL);
    int i = 0;
    for (const Variant &v : pParams)
        q.Params(i++).SetValue(v);
    q.Open();
    const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    return r;
}

}  // namespace

// What a transfer has read from the model. The rows are copies, so they remain usable after the
// model's transaction has ended and while the operator is being asked.
struct TTransfereLayoutDinamico::TDados {
    QList<TLinha> Pastas;  // the folder chain of the item, root first
    TLinha Item;
    TLinha Relatorio;
    QList<TLinha> Filtros;
};

// No transaction is started here; each method opens and ends its own on FTrans. The databases come
// as plain pointers, and pModelo has to outlive this object because the destructor may still roll
// back on it.
TTransfereLayoutDinamico::TTransfereLayoutDinamico(TAbsDataBase *pModelo, TAbsDataBase *pDestino)
    : D(std::make_unique<TDados>()), FModelo(pModelo), FDestino(pDestino),
      FTrans(std::make_unique<TAbsTransactionReadOnly>(pModelo))
{
}

// Ends a model transaction that is still open, as after a browsing query that raised before
// reaching its Commit.
TTransfereLayoutDinamico::~TTransfereLayoutDinamico()
{
    if (FTrans->InTransaction())
        FTrans->Rollback();
}

// Builds the connection data from the hidden settings. "srv/3051:/dados/modelo.fdb" gives IP
// "srv", port 3051 and alias "/dados/modelo.fdb"; "srv:/dados/modelo.fdb" leaves the port at its
// default; "/dados/modelo.fdb" leaves the IP empty, which ConectarModelo takes as a local file.
TConexao TTransfereLayoutDinamico::ConexaoModelo()
{
    TConexao c;
    QString lEndereco = GetConfiguracaoOculta("MODELO_DB_ENDERECO").trimmed();
    if (lEndereco.isEmpty())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral(
            "O endereço da base modelo (MODELO_DB_ENDERECO) não está configurado nesta instalação."));
    // "host/port:path" or "host:path" for a server; a bare path is a local file.
    const int lDoisPontos = lEndereco.indexOf(QLatin1Char(':'));
    // A leading slash marks a local path even if a colon occurs later in it. The first colon ends
    // the host part, so further colons belong to the alias.
    if (lDoisPontos > 0 && !lEndereco.startsWith(QLatin1Char('/'))) {
        QString lHost = lEndereco.left(lDoisPontos);
        c.Alias = lEndereco.mid(lDoisPontos + 1);
        const int lBarra = lHost.indexOf(QLatin1Char('/'));
        // The slash is looked for in the host part alone; those of the path were cut off with the
        // alias. The port is read before lHost is shortened, since it comes from the same text.
        if (lBarra > 0) {
            c.Porta = lHost.mid(lBarra + 1).toInt();
            lHost = lHost.left(lBarra);
        }
        c.IP = lHost;
    } else {
        c.Alias = lEndereco;
    }
    c.User = GetConfiguracaoOculta("MODELO_DB_USUARIO").trimmed();
    if (c.User.isEmpty())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O usuário da base modelo (MODELO_DB_USUARIO) não está configurado nesta instalação."));
    c.Senha = TSysCfgSegredo::Ler(GetConfiguracaoOculta("MODELO_DB_SENHA"), QStringLiteral("MODELO_DB_SENHA"));
    return c;
}

// The caller owns the connection returned and must keep it alive for as long as a
// TTransfereLayoutDinamico uses it.
std::unique_ptr<TAbsDataBase> TTransfereLayoutDinamico::ConectarModelo()
{
    const TConexao c = ConexaoModelo();
    // The model is never created nor upgraded from here: a local path must exist.
    if (c.IP.isEmpty() && !QFileInfo::exists(c.Alias))
        throw TExceptionErroInterno(QStringLiteral("Base modelo não encontrada: %1").arg(c.Alias));
    auto b = std::make_unique<TAbsDataBase>();
    // Set before Conectar, so the connection is already marked as external when it opens.
    b->SetBaseExterna(true);
    try {
        // A failure to connect reaches the caller as TExceptionErroInterno with the original
        // message, and the half-made connection object is freed on the way out.
        b->Conectar(c);
    } catch (const Exception &e) {
        throw TExceptionErroInterno(e.Message());
    }
    return b;
}

// The top folders of the model are the companies; a null parent and a parent of 0 both count as
// top.
QStringList TTransfereLayoutDinamico::Empresas()
{
    QStringList r;
    FTrans->StartTransaction();
    TAbsQuery q(FTrans.get());
    q.SQL().SetText(QStringLiteral("select DESCRICAO from SYS_RELATORIO_PASTA where coalesce(PARENT_ID, 0) = 0"));
    q.Open();
    while (!q.Eof()) {
        r << q.Field(0).AsString();
        q.Next();
    }
    q.Close();
    FTrans->Commit();
    // Sorted here and not by the query, so the order is that of QStringList::sort: by character
    // code, with capitals before small letters.
    r.sort();
    return r;
}

QStringList TTransfereLayoutDinamico::Generos(const QString &pEmpresa)
{
    QStringList r;
    FTrans->StartTransaction();
    // Among top folders with the same description the lowest ID is taken. PastaGenero applies the
    // same rule, so the genres listed and the genre found belong to the same company folder.
    const qint32 lEmpresa = Inteiro(Valor(FTrans.get(),
                                          QStringLiteral("select first 1 ID from SYS_RELATORIO_PASTA where DESCRICAO = ? "
                                                         "and coalesce(PARENT_ID, 0) = 0 order by ID"),
                                          {Variant(pEmpresa)}));
    TAbsQuery q(FTrans.get());
    q.SQL().SetText(QStringLiteral("select DESCRICAO from SYS_RELATORIO_PASTA where PARENT_ID = :P"));
    q.ParamByName(QStringLiteral("P")).SetAsInteger(lEmpresa);
    q.Open();
    while (!q.Eof()) {
        r << q.Field(0).AsString();
        q.Next();
    }
    q.Close();
    FTrans->Commit();
    r.sort();
    return r;
}

// Finds the folder in two steps, the company by its description and then the genre by its
// description among that company's children. The same genre name under another company is
// therefore not mistaken for it.
qint32 TTransfereLayoutDinamico::PastaGenero(const QString &pEmpresa, const QString &pGenero)
{
    FTrans->StartTransaction();
    const qint32 lEmpresa = Inteiro(Valor(FTrans.get(),
                                          QStringLiteral("select first 1 ID from SYS_RELATORIO_PASTA where DESCRICAO = ? "
                                                         "and coalesce(PARENT_ID, 0) = 0 order by ID"),
                                          {Variant(pEmpresa)}));
    const qint32 lGenero = Inteiro(Valor(FTrans.get(),
                                         QStringLiteral("select first 1 ID from SYS_RELATORIO_PASTA where DESCRICAO = ? "
                                                        "and PARENT_ID = ? order by ID"),
                                         {Variant(pGenero), Variant(lEmpresa)}));
    // The transaction ends before the result is judged, so the exception below leaves nothing open
    // on FTrans.
    FTrans->Commit();
    if (lGenero == 0)
        throw TExceptionValidacao(QStringLiteral("Pasta do gênero inválido!"));
    return lGenero;
}

// The layout must match by key, by genre folder and by MODELO together; a key that exists in
// another folder gives an empty text. A null description gives an empty text too.
QString TTransfereLayoutDinamico::DescricaoLayout(qint32 pID, qint32 pGenero, qint32 pModelo)
{
    FTrans->StartTransaction();
    const Variant v = Valor(FTrans.get(),
                            QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID = ? and "
                                           "FK_SYS_RELATORIO_PASTA = ? and MODELO = ?"),
                            {Variant(pID), Variant(pGenero), Variant(pModelo)});
    FTrans->Commit();
    return v.IsNull() ? QString() : v.AsString();
}

// With pSomenteDesenvolvimento a row whose DESENVOLVIMENTO is null is left out as well, because in
// SQL null <> 0 is not true.
QString TTransfereLayoutDinamico::DescricaoRelatorio(qint32 pID, bool pSomenteDesenvolvimento)
{
    FTrans->StartTransaction();
    const Variant v = Valor(FTrans.get(),
                            pSomenteDesenvolvimento
                                ? QStringLiteral("select DESCRICAO from SYS_RELATORIO where ID = ? and DESENVOLVIMENTO <> 0")
                                : QStringLiteral("select DESCRICAO from SYS_RELATORIO where ID = ?"),
                            {Variant(pID)});
    FTrans->Commit();
    return v.IsNull() ? QString() : v.AsString();
}

// Each database is asked in a transaction of its own, and both tables must be there: a count of 1
// is a no. The destination is asked first, and when it fails the model is not queried.
bool TTransfereLayoutDinamico::ExisteTabelasRelatorio()
{
    const auto lExiste = [](TAbsDataBase *b) {
        TAbsTransactionReadOnly t(b);
        t.StartTransaction();
        const qint32 n = Inteiro(Valor(&t,
                                       QStringLiteral("select count(*) from RDB$RELATIONS where RDB$FLAGS = 1 and "
                                                      "RDB$RELATION_NAME in ('SYS_RELATORIO', 'SYS_RELATORIO_FILTROS')"),
                                       {}));
        t.Commit();
        return n == 2;
    };
    return lExiste(FDestino) && lExiste(FModelo);
}

namespace {

// The folder chain of pPasta in the model, root first; pSemPasta / pSemPai when a link is missing.
QList<TLinha> CadeiaPastas(TAbsTransaction *t, qint32 pPasta, const QString &pSemPasta, const QString &pSemPai)
{
    // Climbs from the folder to its top. With folder 12 under folder 3, and 3 at the top, it reads
    // 12, then 3, and returns 3, 12.
    QList<TLinha> r;
    qint32 lAtual = pPasta;
    // The limit ends the walk when folders point at each other in a circle. A chain of exactly 32
    // folders is still accepted; a 33rd raises the exception at the end.
    for (int n = 0; n < 32; ++n) {
        const QList<TLinha> l = LerLinhas(t, QStringLiteral("SYS_RELATORIO_PASTA"), kCamposPasta, "ID", lAtual);
        // On the first pass the folder of the layout itself is missing, on later passes a parent
        // of it, hence the two messages.
        if (l.isEmpty())
            throw TExceptionValidacao(n == 0 ? pSemPasta : pSemPai);
        // Prepending puts each parent ahead of its child, the order in which the folders have to
        // be written.
        r.prepend(l.first());
        lAtual = Inteiro(l.first().value(QStringLiteral("PARENT_ID")));
        if (lAtual == 0)
            return r;
    }
    throw TExceptionValidacao(QStringLiteral("Pastas do layout aninhadas demais na base modelo."));
}

// The local key of a model row made by an earlier import, 0 when none.
qint32 Local(TAbsTransaction *t, const char *pTabela, qint32 pModelo)
{
    return Inteiro(Valor(t, QStringLiteral("select first 1 ID from %1 where ID_MODELO_ORIGEM = ? order by ID")
                                .arg(QLatin1String(pTabela)),
                         {Variant(pModelo)}));
}

// Updates the row an earlier import made, or inserts one under a new key; returns the local key.
qint32 Gravar(TAbsDataBase *b, TAbsTransaction *t, const char *pTabela, const char *pGerador, const QStringList &pCampos,
              TLinha pLinha)
{
    // The ID of the row passed in is the model's key, not a local one. If model row 15 was first
    // stored under local key 204, that row holds ID_MODELO_ORIGEM 15; the next import finds 204
    // through it and updates that row.
    const qint32 lModelo = Inteiro(pLinha.value(QStringLiteral("ID")));
    qint32 lID = Local(t, pTabela, lModelo);
    const bool lNovo = lID == 0;
    // The new key is requested inside the caller's transaction, the one that goes on to insert the
    // row.
    if (lNovo)
        lID = TRel_ExploradorDinamico::ChaveLivre(b, t, QLatin1String(pGerador), QLatin1String(pTabela));
    // ID leaves the column list because it is written with the local key, and an update must not
    // change it.
    QStringList lOutros = pCampos;
    lOutros.removeAll(QStringLiteral("ID"));
    QString lSQL;
    if (lNovo) {
        QStringList p;
        for (const QString &c : lOutros)
            p << QLatin1Char(':') + c;
        lSQL = QStringLiteral("insert into %1 (ID, ID_MODELO_ORIGEM, %2) values (:ID, :ID_MODELO_ORIGEM, %3)")
                   .arg(QLatin1String(pTabela), lOutros.join(QStringLiteral(", ")), p.join(QStringLiteral(", ")));
    } else {
        QStringList s;
        for (const QString &c : lOutros)
            s << c + QStringLiteral(" = :") + c;
        // An update overwrites each listed column, so local changes to them are lost when the row
        // is imported again.
        lSQL = QStringLiteral("update %1 set %2 where ID = :ID and ID_MODELO_ORIGEM = :ID_MODELO_ORIGEM")
                   .arg(QLatin1String(pTabela), s.join(QStringLiteral(", ")));
    }
    TAbsQuery q(t);
    q.SQL().SetText(lSQL);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(lID);
    q.ParamByName(QStringLiteral("ID_MODELO_ORIGEM")).SetAsInteger(lModelo);
    for (const QString &c : lOutros) {
        // A column absent from the row is written as null, not skipped.
        const Variant v = pLinha.value(c, Variant::Null());
        // Turns the Base64 text made by LerLinhas back into bytes. A null layout takes the other
        // branch and is written as null.
        if (c == QLatin1String("LAYOUT") && !v.IsNull())
            q.ParamByName(c).SetAsBlob(QByteArray::fromBase64(v.AsString().toLatin1()));
        else
            q.ParamByName(c).SetValue(v);
    }
    q.ExecSQL();
    return lID;
}

}  // namespace

// Returns the description of the layout transferred, or an empty text when the operator declines.
// Failures are thrown on after the open transaction has been rolled back.
QString TTransfereLayoutDinamico::TransferirLayout(qint32 pID)
{
    FTrans->StartTransaction();
    try {
        const QList<TLinha> lItens = LerLinhas(FTrans.get(), QStringLiteral("SYS_RELATORIO_ITEM"), kCamposItem, "ID", pID);
        if (lItens.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Não encontrado o Layout!"));
        D->Item = lItens.first();
        D->Pastas = CadeiaPastas(FTrans.get(), Inteiro(D->Item.value(QStringLiteral("FK_SYS_RELATORIO_PASTA"))),
                                 QStringLiteral("Não encontrado a Pasta da Empresa!"),
                                 QStringLiteral("Não encontrado a Pasta do gênero!"));
        // The model's transaction ends before the question is asked, so it does not stay open
        // while the operator thinks.
        FTrans->Commit();
    } catch (...) {
        FTrans->Rollback();
        throw;
    }
    const QString lDescricao = D->Item.value(QStringLiteral("DESCRICAO")).AsString();
    // Without a Confirmar the transfer goes on unasked. A refusal comes before the destination
    // transaction starts, so nothing has been written.
    if (Confirmar && !Confirmar(lDescricao))
        return QString();
    TAbsTransaction t(FDestino);
    t.StartTransaction();
    try {
        // lPai carries the local key of the folder just written to its child. The top folder gets
        // 0, and after the loop lPai is the folder that holds the layout.
        qint32 lPai = 0;
        // Each row is taken by value, since its parent is replaced below and D keeps the model's
        // rows as read.
        for (TLinha p : D->Pastas) {
            // The parent read is a key of the model and may belong to another folder in the
            // destination, so it is replaced with the local one.
            p.insert(QStringLiteral("PARENT_ID"), Variant(lPai));
            if (p.value(QStringLiteral("DESCRICAO")).IsNull())
                p.insert(QStringLiteral("DESCRICAO"), Variant(QString()));
            lPai = Gravar(FDestino, &t, "SYS_RELATORIO_PASTA", "GEN_SYS_RELATORIO_PASTA", kCamposPasta, p);
        }
        TLinha i = D->Item;
        // For the same reason the item is hung on the local key of the last folder written.
        i.insert(QStringLiteral("FK_SYS_RELATORIO_PASTA"), Variant(lPai));
        Gravar(FDestino, &t, "SYS_RELATORIO_ITEM", "GEN_SYS_RELATORIO_ITEM", kCamposItem, i);
        t.Commit();
    } catch (...) {
        // Folders and item stand or fall together: a failure at the item also undoes the folders
        // written before it.
        t.Rollback();
        throw;
    }
    return lDescricao;
}

// Follows the steps of TransferirLayout and adds the report row and its filters. Every check on
// the model's data is made before the destination is touched.
QString TTransfereLayoutDinamico::TransferirRelatorio(qint32 pID)
{
    FTrans->StartTransaction();
    try {
        const QList<TLinha> lRel =
            LerLinhas(FTrans.get(), QStringLiteral("SYS_RELATORIO"), kCamposRelatorio, "ID", pID);
        if (lRel.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Não encontrado o Layout!"));
        D->Relatorio = lRel.first();
        const qint32 lCliente = Inteiro(D->Relatorio.value(QStringLiteral("FK_CLIENTE")));
        // Both groups are read from the model's CADASTRO: that of the report's client and that of
        // EmpresaInstalacao. The destination's own records play no part in the comparison.
        const Variant lGrupoRel = Valor(FTrans.get(), QStringLiteral("select FK_CADASTRO_GRUPO from CADASTRO where ID = ?"),
                                        {Variant(lCliente)});
        const Variant lGrupoInst = Valor(FTrans.get(), QStringLiteral("select FK_CADASTRO_GRUPO from CADASTRO where ID = ?"),
                                         {Variant(EmpresaInstalacao)});
        // No group on either side is no proof of the same group.
        if (lGrupoRel.IsNull() || lGrupoInst.IsNull() || Inteiro(lGrupoRel) != Inteiro(lGrupoInst))
            throw TExceptionValidacao(
                QStringLiteral("Não é possivel transferir o relatório, pois não pertence ao grupo de empresa!"));
        const QList<TLinha> lItens =
            LerLinhas(FTrans.get(), QStringLiteral("SYS_RELATORIO_ITEM"), kCamposItem, "ID",
                      Inteiro(D->Relatorio.value(QStringLiteral("FK_RELATORIO_ITEM"))));
        if (lItens.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Não encontrado o Layout!"));
        D->Item = lItens.first();
        D->Pastas = CadeiaPastas(FTrans.get(), Inteiro(D->Item.value(QStringLiteral("FK_SYS_RELATORIO_PASTA"))),
                                 QStringLiteral("Não encontrado a Pasta da Empresa!"),
                                 QStringLiteral("Não encontrado a Pasta da Empresa!"));
        // ID settles the order of filters with equal POSICAO, so repeated transfers insert them in
        // the same sequence.
        D->Filtros = LerLinhas(FTrans.get(), QStringLiteral("SYS_RELATORIO_FILTROS"), kCamposFiltro, "FK_SYS_RELATORIO",
                               pID, QStringLiteral("POSICAO, ID"));
        // A report without filters would be left half imported: refused before anything is written.
        if (D->Filtros.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Não encontrado o Layout!"));
        FTrans->Commit();
    } catch (...) {
        FTrans->Rollback();
        throw;
    }
    // The mark is added to the model's description, not to the stored local one, so it does not
    // pile up: "Vendas" becomes "Vendas (D)" on the first import and on later ones.
    const QString lDescricao = D->Relatorio.value(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" (D)");
    if (Confirmar && !Confirmar(lDescricao))
        return QString();
    TAbsTransaction t(FDestino);
    t.StartTransaction();
    try {
        qint32 lPai = 0;
        for (TLinha p : D->Pastas) {
            p.insert(QStringLiteral("PARENT_ID"), Variant(lPai));
            if (p.value(QStringLiteral("DESCRICAO")).IsNull())
                p.insert(QStringLiteral("DESCRICAO"), Variant(QString()));
            lPai = Gravar(FDestino, &t, "SYS_RELATORIO_PASTA", "GEN_SYS_RELATORIO_PASTA", kCamposPasta, p);
        }
        TLinha i = D->Item;
        i.insert(QStringLiteral("FK_SYS_RELATORIO_PASTA"), Variant(lPai));
        const qint32 lItem = Gravar(FDestino, &t, "SYS_RELATORIO_ITEM", "GEN_SYS_RELATORIO_ITEM", kCamposItem, i);
        TLinha r = D->Relatorio;
        // The client key was resolved in the model's CADASTRO and would point at an unrelated row
        // here, so it is not carried over; the minimum version is cleared as well.
        r.insert(QStringLiteral("FK_CLIENTE"), Variant::Null());
        r.insert(QStringLiteral("FK_VERSAO_MINIMA"), Variant::Null());
        // The report must point at the local copy of its layout, so the key returned by Gravar
        // replaces the model's.
        r.insert(QStringLiteral("FK_RELATORIO_ITEM"), Variant(lItem));
        r.insert(QStringLiteral("DESCRICAO"), Variant(lDescricao));
        const qint32 lRel = Gravar(FDestino, &t, "SYS_RELATORIO", "GEN_SYS_RELATORIO", kCamposRelatorio, r);
        // Filters are replaced as a set instead of being matched one by one. A filter dropped from
        // the model disappears here too, and so does one added locally to this report.
        FDestino->ExecuteSQL(&t, QStringLiteral("delete from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = ?"),
                             {Variant(lRel)});
        for (const TLinha &f : D->Filtros) {
            QStringList lCampos = kCamposFiltro;
            TAbsQuery q(&t);
            QStringList p;
            for (const QString &c : lCampos)
                p << QLatin1Char(':') + c;
            q.SQL().SetText(QStringLiteral("insert into SYS_RELATORIO_FILTROS (%1) values (%2)")
                                .arg(lCampos.join(QStringLiteral(", ")), p.join(QStringLiteral(", "))));
            // Binds the model's values for every column first, including its ID and report key.
            // The two assignments that follow must come after this loop, or the model's keys would
            // overwrite the local ones.
            for (const QString &c : lCampos)
                q.ParamByName(c).SetValue(f.value(c, Variant::Null()));
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(TRel_ExploradorDinamico::ChaveLivre(
                FDestino, &t, QStringLiteral("GEN_SYS_RELATORIO_FILTROS"), QStringLiteral("SYS_RELATORIO_FILTROS")));
            q.ParamByName(QStringLiteral("FK_SYS_RELATORIO")).SetAsInteger(lRel);
            q.ExecSQL();
        }
        // Folders, item, report and filters become visible together. Had an insert failed, the
        // rollback would also bring back the filters deleted above.
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    return lDescricao;
}
