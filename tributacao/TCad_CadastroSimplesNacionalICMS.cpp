/*
 * Edits, looks up and searches the monthly ICMS credit rates of companies. New rows and typed text
 * both set PERIODO to a month's first day, and the duplicate check, the lookups and the search for
 * a single month compare it by equality, so any other day would go unmatched. GetCreditoIcmsId
 * tries the table first and then the callback stored by SetPedirCredito, which all instances share
 * and which has to be registered before the operator can be asked. The search holds either a month
 * in Periodo or, with Periodo null, a year in FAno.
 */
#include "tributacao/TCad_CadastroSimplesNacionalICMS.h"

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

namespace {

// The one shared callback slot. As a function's static it is built on first use, so it can be
// registered even during the program's static initialization.
TCad_CadastroSimplesNacionalICMS::TPedirCredito &PedirCredito()
{
    static TCad_CadastroSimplesNacionalICMS::TPedirCredito lPedir;
    return lPedir;
}

QDate PrimeiroDia(const QDate &pData)
{
    return QDate(pData.year(), pData.month(), 1);
}

// The lookups' condition on a month: the date comes from code, never typed.
QString NoPeriodo(const QDate &pPeriodo)
{
    return QStringLiteral("PERIODO = '%1'").arg(pPeriodo.toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace

void TCad_CadastroSimplesNacionalICMS::SetPedirCredito(TPedirCredito pPedir)
{
    PedirCredito() = std::move(pPedir);
}

void TCad_CadastroSimplesNacionalICMS::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("CADASTRO_SN_ICMS");
    DefTabela().Generator = QStringLiteral("GEN_CADASTRO_SN_ICMS");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    // The left join keeps a credit row whose company is not found, while the search below uses an
    // inner join and leaves such a row out.
    DefTabela().SQL_Select = QStringLiteral("select ICSN.*, EMP.FANTASIA LKP_EMPRESA from CADASTRO_SN_ICMS ICSN "
                                            "left join CADASTRO EMP on (EMP.ID = ICSN.FK_CADASTRO) where ICSN.ID = :ID");
    AddLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"), QStringLiteral("FK_CADASTRO"),
              QStringLiteral("LKP_EMPRESA"), ftString, 50, QStringLiteral("CHK_EMPRESA = 'S'"));
}

void TCad_CadastroSimplesNacionalICMS::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TField *lPeriodo = DtSet()->FieldByName(QStringLiteral("PERIODO"));
    // The mask keeps its slash in the text, so an untouched entry arrives as blanks around "/",
    // which FieldSetTextPeriodo takes as empty.
    lPeriodo->SetEditMask(QStringLiteral("99/9999;1; "));
    lPeriodo->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetTextPeriodo(s, t, d); };
    lPeriodo->OnSetText = [this](TField *s, const QString &t) { FieldSetTextPeriodo(s, t); };
    for (const char *lTaxa : {"ICMS_CREDITO_ALIQUOTA", "ICMS_CREDITO_ALIQUOTA_IND"}) {
        TField *f = DtSet()->FieldByName(QLatin1String(lTaxa));
        // Thousands are grouped for display only; the editing text has no separators.
        f->SetDisplayFormat(QStringLiteral(",0.00"));
        f->SetEditFormat(QStringLiteral("0.00"));
    }
    DtSet()->OnNewRecord = [](TDataSet *d) {
        // Proposes the previous month: a row started on 15 January 2024 gets 2023-12-01.
        d->FieldByName(QStringLiteral("PERIODO"))
            ->SetAsDateTime(QDateToDateTime(PrimeiroDia(QDate::currentDate()).addMonths(-1)));
        // With no default company (0) FK_CADASTRO stays unset, instead of pointing at ID 0.
        if (const qint32 lEmpresa = SysCfgGeralPadrao().EmpresaId)
            d->FieldByName(QStringLiteral("FK_CADASTRO"))->SetAsInteger(lEmpresa);
    };
    // Runs before each post and stops it by throwing. Posts made while the dataset is not
    // browsing, and those of a deletion, skip the checks.
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        TField *lPeriodo = d->FieldByName(QStringLiteral("PERIODO"));
        if (lPeriodo->IsNull())
            throw TExceptionValidacao(QStringLiteral("O campo Mês/Ano não pode estar em branco!"));
        for (auto [lCampo, lMensagem] :
             {std::pair{"ICMS_CREDITO_ALIQUOTA", "Campo % ICMS Comércio não pode estar em branco!"},
              std::pair{"ICMS_CREDITO_ALIQUOTA_IND", "Campo % ICMS Indústria não pode estar em branco!"}}) {
            // Only an empty rate is refused; a rate of 0 passes.
            TField *f = d->FieldByName(QLatin1String(lCampo));
            if (f->IsNull() || f->AsString().trimmed().isEmpty())
                throw TExceptionValidacao(QString::fromUtf8(lMensagem));
        }
        // One row per company and month, whatever the memory holds: asked of the database.
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        // The row's own ID is excluded, otherwise saving a change to an existing row would find
        // that row and report it as a duplicate.
        q.SQL().SetText(QStringLiteral("select count(*) from CADASTRO_SN_ICMS where FK_CADASTRO = :EMPRESA and "
                                       "PERIODO = :PERIODO and ID <> :ID"));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(d->FieldByName(QStringLiteral("FK_CADASTRO"))->AsInteger());
        q.ParamByName(QStringLiteral("PERIODO")).SetAsDate(lPeriodo->AsDateTime());
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(d->FieldByName(QStringLiteral("ID"))->AsInteger());
        q.Open();
        // The answer is kept in a variable so that the query is closed and the transaction ended
        // before the exception is thrown.
        const bool lRepetido = q.Field(0).AsInteger() > 0;
        q.Close();
        t.Commit();
        if (lRepetido)
            throw TExceptionValidacao(
                QStringLiteral("Esse Mês/Ano já foi lançado.\rO mesmo Mês/Ano não pode ser lançado duas vezes"));
    };
}

void TCad_CadastroSimplesNacionalICMS::FieldGetTextPeriodo(TField *Sender, QString &Text, bool)
{
    Text = Sender->IsNull() ? QString() : DateTimeToQDate(Sender->AsDateTime()).toString(QStringLiteral("MM/yyyy"));
}

void TCad_CadastroSimplesNacionalICMS::FieldSetTextPeriodo(TField *Sender, const QString &Text)
{
    // The typed month gets day 1 in front: "03/2024" becomes "01/03/2024" and is stored as
    // 2024-03-01. Blank text clears the field, which BeforePost later refuses; a month such as
    // "13/2024" gives an invalid date and throws here.
    const QString t = Text.trimmed();
    if (t.isEmpty() || t == QLatin1String("/")) {
        Sender->Clear();
        return;
    }
    const QDate lData = QDate::fromString(QStringLiteral("01/") + t, QStringLiteral("dd/MM/yyyy"));
    if (!lData.isValid())
        throw TExceptionValidacao(QStringLiteral("'%1' não é uma data válida").arg(QStringLiteral("01/") + t));
    Sender->SetAsDateTime(QDateToDateTime(lData));
}

// pPeriodo is compared as it comes, so the caller must pass the month's first day: 2024-03-01
// finds the March row, 2024-03-15 finds none. A result of 0 can mean either no row or a stored
// rate of 0.
double TCad_CadastroSimplesNacionalICMS::AliquotaDoMes(qint32 pEmpresa, const QDate &pPeriodo)
{
    const Variant v = DefTabela().DataBase->GetLookup(Variant(pEmpresa), QStringLiteral("FK_CADASTRO"),
                                                      QStringLiteral("CADASTRO_SN_ICMS"),
                                                      QStringLiteral("ICMS_CREDITO_ALIQUOTA"), NoPeriodo(pPeriodo));
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsDouble();
}

qint32 TCad_CadastroSimplesNacionalICMS::GetCreditoIcmsId(qint32 pEmpresa, const QDate &pData)
{
    // Going to the first day before stepping back keeps the result a first day: 31 March 2024
    // gives 2024-02-01, whereas stepping back directly would give 29 February and match nothing.
    const QDate lPeriodo = PrimeiroDia(pData).addMonths(-1);
    const Variant v = DefTabela().DataBase->GetLookup(Variant(pEmpresa), QStringLiteral("FK_CADASTRO"),
                                                      QStringLiteral("CADASTRO_SN_ICMS"), QStringLiteral("ID"),
                                                      NoPeriodo(lPeriodo));
    if (!v.IsNull() && !v.IsEmpty() && v.AsInteger() != 0)
        return v.AsInteger();
    qint32 lId = 0;
    // The slot is tested first because calling an empty std::function throws. The ID counts only
    // when the callback returns true.
    if (PedirCredito() && PedirCredito()(pEmpresa, lPeriodo, lId))
        return lId;
    return 0;
}

// Month 13 turns the search into one by year, 1 to 12 pick a month of the current year of search,
// and other numbers change nothing.
void TCns_CadastroSimplesNacionalICMS::SetMes(int pMes)
{
    if (pMes == 13) {
        // The year must be saved before Periodo is cleared, since Ano() reads it from Periodo:
        // from 2024-05-01, month 13 leaves FAno at 2024.
        FAno = Ano();
        Periodo = QDate();
    } else if (pMes >= 1 && pMes <= 12) {
        Periodo = QDate(Ano(), pMes, 1);
    }
}

void TCns_CadastroSimplesNacionalICMS::SetAno(int pAno)
{
    // With a month chosen only Periodo changes and FAno may lag behind; SetMes(13) brings it up to
    // date.
    if (Periodo.isValid())
        Periodo = QDate(pAno, Periodo.month(), 1);
    else
        FAno = pAno;
}

QString TCns_CadastroSimplesNacionalICMS::RetornaSQL()
{
    // The text can end in "where" because RetornaFiltro always adds a condition on the month or on
    // the year.
    return QStringLiteral("select ICSN.*, Emp.FANTASIA LKP_EMPRESA from CADASTRO_SN_ICMS ICSN "
                          "inner join CADASTRO Emp on (EMP.id = ICSN.FK_CADASTRO) where ") +
           RetornaFiltro();
}

QString TCns_CadastroSimplesNacionalICMS::RetornaFiltro()
{
    QString lFiltro;
    if (ID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ICSN.ID"), double(ID), Igual);
    if (Empresa != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ICSN.FK_CADASTRO"), double(Empresa), Igual);
    if (Periodo.isValid())
        TPZ_DataBase::FiltraData(lFiltro, QStringLiteral("ICSN.PERIODO"), QDateToDateTime(Periodo), Igual);
    else
        TPZ_DataBase::Filtro(lFiltro, QStringLiteral("Extract(Year from (Periodo)) = %1").arg(FAno));
    return lFiltro;
}

// Clearing returns to the current month, not to an unfiltered search. FAno is kept, but is read
// again only once Periodo is null.
void TCns_CadastroSimplesNacionalICMS::LimpaFiltro()
{
    ID = 0;
    Empresa = 0;
    Periodo = PrimeiroDia(QDate::currentDate());
}

void TCns_CadastroSimplesNacionalICMS::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    // The handlers belong to the fields of the opened dataset, so they are set after the open; a
    // field that is absent is skipped.
    if (TField *f = DtSet()->FindField(QStringLiteral("PERIODO")))
        f->OnGetText = [](TField *s, QString &t, bool) {
            t = s->IsNull() ? QString() : DateTimeToQDate(s->AsDateTime()).toString(QStringLiteral("MM/yyyy"));
        };
    for (const char *lTaxa : {"ICMS_CREDITO_ALIQUOTA", "ICMS_CREDITO_ALIQUOTA_IND"})
        if (TField *f = DtSet()->FindField(QLatin1String(lTaxa)))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
}
