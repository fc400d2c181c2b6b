/*
 * Supplies the tables, entities, search and modal chooser that a sample registration screen works
 * on. Each entity runs its base's CreateBefore first and then describes its table, generator, key
 * and select in DefTabela(); the two child entities also name the columns that tie them to their
 * master. TCns_Amostra turns its filter fields into a select, while EscolherDaTabela reads a small
 * table, ends the transaction and only then opens TEscolha. The statements of Tabelas() must have
 * run on the database first, and RegistrarPesquisasAmostra() must run before the city lookup is
 * asked for by name.
 */
#include "testkit/tela/TCad_Amostra.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

// The digit N chooses row N; Esc leaves.
class TEscolha : public QDialog {
public:
    explicit TEscolha(const QString &pTitulo)
    {
        setObjectName(QStringLiteral("fAmostraEscolha"));
        setWindowTitle(pTitulo);
        setModal(true);
        // What a test reads of the dialog, as of a message.
        auto *lTitulo = new QLabel(pTitulo, this);
        lTitulo->setObjectName(QStringLiteral("Lbl_Mensagem"));
        FLista = new QListWidget(this);
        // With the focus on the list, a key reaches it before the dialog, so the dialog has to
        // catch digits here.
        FLista->installEventFilter(this);
        auto *lLayout = new QVBoxLayout(this);
        lLayout->addWidget(lTitulo);
        lLayout->addWidget(FLista);
    }
    QListWidget *FLista;
    // Zero-based row, -1 until one is chosen; EscolherDaTabela uses it as an index into its IDs.
    int FEscolha = -1;

protected:
    // The list would take a digit for its own keyboard search.
    bool eventFilter(QObject *, QEvent *AEvento) override
    {
        // True swallows the key that chose a row; arrows and other events go on to the list.
        return AEvento->type() == QEvent::KeyPress && Escolher(static_cast<QKeyEvent *>(AEvento));
    }
    void keyPressEvent(QKeyEvent *AEvento) override
    {
        // Keys the dialog itself receives. What chooses no row goes to QDialog, which is what
        // makes Esc reject the dialog.
        if (!Escolher(AEvento))
            QDialog::keyPressEvent(AEvento);
    }

private:
    bool Escolher(const QKeyEvent *AEvento)
    {
        // Key codes of the digits are consecutive, so the difference is the digit. With three
        // rows, 2 gives n = 2 and FEscolha = 1, while 0 and 4 are refused and leave the dialog
        // open.
        const int n = AEvento->key() - Qt::Key_0;
        if (n < 1 || n > FLista->count())
            return false;
        FEscolha = n - 1;
        accept();
        return true;
    }
};

}  // namespace

QStringList TCad_Amostra::Tabelas()
{
    // The order matters: a table comes after those its foreign keys refer to, so AMOSTRA follows
    // AMOSTRA_PAIS, and AMOSTRA_ENDERECO follows AMOSTRA and AMOSTRA_CIDADE. Deleting an AMOSTRA
    // row takes its addresses and items with it. SEMELHANTES holds the whole list of names in one
    // text, separators included, within 200 characters.
    return {
        QStringLiteral("create table AMOSTRA_PAIS (ID integer not null primary key, NOME varchar(40))"),
        QStringLiteral("create table AMOSTRA_CIDADE (ID integer not null primary key, NOME varchar(40))"),
        QStringLiteral("create table AMOSTRA (ID integer not null primary key, NOME varchar(60), QUANTIDADE integer, "
                       "VALOR numeric(18,2), DATA_CADASTRO date, OBSERVACAO blob sub_type text, FOTO blob, "
                       "STATUS smallint, PESSOA char(1), ATIVO char(1), FK_PAIS integer references AMOSTRA_PAIS (ID), "
                       "SEMELHANTES varchar(200))"),
        QStringLiteral("create table AMOSTRA_ENDERECO (ID integer not null primary key, "
                       "FK_AMOSTRA integer references AMOSTRA (ID) on delete cascade, LOGRADOURO varchar(60), "
                       "FK_CIDADE integer references AMOSTRA_CIDADE (ID), UF char(2))"),
        QStringLiteral("create table AMOSTRA_ITEM (ID integer not null primary key, "
                       "FK_AMOSTRA integer references AMOSTRA (ID) on delete cascade, DESCRICAO varchar(40), "
                       "QUANTIDADE integer)"),
        QStringLiteral("create sequence GEN_AMOSTRA"),
        QStringLiteral("create sequence GEN_AMOSTRA_ENDERECO"),
        QStringLiteral("create sequence GEN_AMOSTRA_ITEM"),
    };
}

void TCad_Amostra::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("AMOSTRA");
    DefTabela().Generator = QStringLiteral("GEN_AMOSTRA");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    // The lookups' texts come with the record; a change of the key reads them again.
    DefTabela().SQL_Select = QStringLiteral("select A.*, P.NOME as LKP_PAIS from AMOSTRA A "
                                            "left join AMOSTRA_PAIS P on P.ID = A.FK_PAIS where A.ID = :ID");
    // The last name must match the alias LKP_PAIS in the select above, and the field before it is
    // the key whose change picks another text.
    AddLookup(QStringLiteral("AMOSTRA_PAIS"), QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("FK_PAIS"),
              QStringLiteral("LKP_PAIS"), ftString, 40);
}

void TCad_Amostra::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // ID 0 marks a row that has no number of its own yet, and ATIVO starts as N so that the flag
    // is not null.
    DtSet()->OnNewRecord = [](TDataSet *d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsInteger(0);
        d->FieldByName(QStringLiteral("ATIVO"))->SetAsString(QStringLiteral("N"));
    };
    DtSet()->BeforePost = [this](TDataSet *d) {
        // The name is demanded only while Status() is DtSetSt_Browsing and the row is not being
        // deleted; a deletion must not fail for want of a name.
        if (DtSet()->Status() == DtSetSt_Browsing && DtSet()->RegStatus() != RegSt_Deleting)
            ExigirCampo(d->FieldByName(QStringLiteral("NOME")), QStringLiteral("Informe o nome."));
    };
    // The screen's country field asks for this lookup by the name "Pais". Transaction() is called
    // when the lookup runs, not when it is declared.
    Pesquisas().Declarar(QStringLiteral("Pais"), [this] {
        return EscolherDaTabela(Transaction(), QStringLiteral("AMOSTRA_PAIS"), QStringLiteral("Países"));
    });
}

QStringList TCad_Amostra::Semelhantes()
{
    // The field is read only with a row present; otherwise the list counts as empty.
    const QString lLista = DtSet()->Active() && !DtSet()->IsEmpty() ? Campo(QStringLiteral("SEMELHANTES"))->AsString()
                                                                    : QString();
    // No names still give one empty row, so the caller gets at least one line. "ANA;BIA" gives two
    // rows.
    return lLista.isEmpty() ? QStringList{QString()} : lLista.split(QLatin1Char(';'));
}

// Inverse of Semelhantes: the single empty row joins back to "". A name must not contain ";", or
// it would come back as two rows. A record must be open, as the field is reached directly.
void TCad_Amostra::GravarSemelhantes(const QStringList &pLinhas)
{
    const QString lLista = pLinhas.join(QLatin1Char(';'));
    // An unchanged list is not written, so merely passing the rows back does not touch the record.
    if (Campo(QStringLiteral("SEMELHANTES"))->AsString() != lLista)
        Campo(QStringLiteral("SEMELHANTES"))->SetAsString(lLista);
}

void TCad_AmostraEndereco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("AMOSTRA_ENDERECO");
    DefTabela().Generator = QStringLiteral("GEN_AMOSTRA_ENDERECO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_AMOSTRA");
    // Here :ID is the master's ID, as it is compared with FK_AMOSTRA and not with the address's
    // own key.
    DefTabela().SQL_Select = QStringLiteral("select E.*, C.NOME as LKP_CIDADE from AMOSTRA_ENDERECO E "
                                            "left join AMOSTRA_CIDADE C on C.ID = E.FK_CIDADE where E.FK_AMOSTRA = :ID");
    AddLookup(QStringLiteral("AMOSTRA_CIDADE"), QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("FK_CIDADE"),
              QStringLiteral("LKP_CIDADE"), ftString, 40);
}

void TCad_AmostraItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("AMOSTRA_ITEM");
    DefTabela().Generator = QStringLiteral("GEN_AMOSTRA_ITEM");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_AMOSTRA");
    // Ordering by ID keeps the items in a fixed sequence each time they are read.
    DefTabela().SQL_Select = QStringLiteral("select * from AMOSTRA_ITEM where FK_AMOSTRA = :ID order by ID");
}

// Without a filter there is no where clause and the whole table is listed. The columns are those
// the screen's search grid names, so change both together.
QString TCns_Amostra::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select ID, NOME, VALOR from AMOSTRA")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\norder by ID");
}

QString TCns_Amostra::RetornaFiltro()
{
    QString lFiltro;
    if (FId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ID"), double(FId), Igual);
    // The two lists pair up by position: ID is compared for equality, NOME for containing the
    // text.
    if (!FTexto.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FTexto, {QStringLiteral("ID"), QStringLiteral("NOME")}, {IgualA, Contem});
    return lFiltro;
}

// Puts back the values RetornaFiltro takes as no condition: 0 and the empty text.
void TCns_Amostra::LimpaFiltro()
{
    FId = 0;
    FTexto.clear();
}

Variant EscolherDaTabela(TAbsTransaction *pTransacao, const QString &pTabela, const QString &pTitulo)
{
    TEscolha lEscolha(pTitulo);
    // Filled in the same loop as the dialog's list, so row N of one belongs to row N of the other.
    QList<int> lIds;
    // The transaction covers the reading only; it is committed before exec(), so it does not stay
    // open while the operator thinks. The inner block destroys the query before the commit.
    pTransacao->StartTransaction();
    {
        TAbsQuery q(pTransacao);
        // pTabela comes from the sample's code, never from typing.
        q.SQL().SetText(QStringLiteral("select ID, NOME from %1 order by ID").arg(pTabela));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            lIds << q.Field(0).AsInteger();
            lEscolha.FLista->addItem(q.Field(1).AsString());
        }
        q.Close();
    }
    pTransacao->Commit();
    // Leaving with Esc gives an unassigned Variant, which differs from any ID.
    if (lEscolha.exec() != QDialog::Accepted || lEscolha.FEscolha < 0)
        return Variant::Unassigned();
    return Variant(lIds.at(lEscolha.FEscolha));
}

void RegistrarPesquisasAmostra()
{
    TPesquisasNomeadas::Catalogo().Declarar(QStringLiteral("AmostraCidades"), [] {
        // No entity is at hand here, so the default database is used, looked up at each call; it
        // must be connected by then.
        return EscolherDaTabela(TBaseDadosPadrao::BD()->TransactionReadOnly(), QStringLiteral("AMOSTRA_CIDADE"),
                                QStringLiteral("Cidades"));
    });
}
