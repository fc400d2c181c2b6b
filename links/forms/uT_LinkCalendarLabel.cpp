/*
 * Fills an edit from an icon beside it: one label offers a calendar for dates, the other picks a
 * phone number from a contact source. Both hold the edit through a QPointer and do nothing once it
 * is gone, so SetParentEdit has to run before a click can have an effect. The value goes to the
 * bound field when CampoDe finds one, after its dataset is put in edit mode, and otherwise
 * straight into the edit's text. The parameters handler and the contact source are static, shared
 * by the icons of their class and installed from outside.
 */
#include "links/forms/uT_LinkCalendarLabel.h"
#include "links/uT_LinksLeituras.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QPushButton>

#include "DBCtrls.h"
#include "Exception.h"
#include "RzCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TBaseSistema.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPZ_Fontes.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "DateUtils.h"
#include <QRegularExpression>
#include "uT_TipoComumException.h"

namespace {

TNotifyEvent &AbrirParametros()
{
    static TNotifyEvent lEvento;
    return lEvento;
}

// A dataset already in edit or insert state is left as it is, so a new record stays an insert.
// When the owner is a TBaseSistema, the change goes through its Editar instead of directly to the
// dataset.
void EditarDados(TDataSet *d)
{
    if (!d || d->State() == dsEdit || d->State() == dsInsert)
        return;
    if (auto *e = dynamic_cast<TBaseSistema *>(d->Owner()))
        e->Editar();
    else
        d->Edit();
}

// Gives null when the edit is not data-bound or has no data source or dataset; callers then write
// to the edit's text.
TField *CampoDe(TCustomLineEdit *e)
{
    auto *l = dynamic_cast<TDBControlLink *>(e);
    TDataSet *d = l && l->DataSource() ? l->DataSource()->DataSet() : nullptr;
    return d ? d->FindField(l->DataField()) : nullptr;
}

}  // namespace

T_LinkCalendarLabel::T_LinkCalendarLabel(TComponent *AOwner) : TcxLabel(AOwner, nullptr)
{
    SetCaption(TPZ_Fontes::TextoGlifo(0xF073));
    FIconePesquisaPadrao = TPZ_Fontes::TextoGlifo(0xF334);
    Font().SetName(QStringLiteral("Font Awesome 5 Pro Light"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    SetTag(-999);
    OnClick = [this](QObject *) { AbrirCalendario(); };
}

void T_LinkCalendarLabel::SetParentEdit(TCustomLineEdit *pEdit)
{
    FParentEdit = pEdit;
    // The icon becomes a sibling of the edit, so both share one coordinate system. Qt hides a
    // widget when its parent changes, so it has to be shown again afterwards.
    if (pEdit)
        setParent(pEdit->parentWidget());
}

QCalendarWidget *T_LinkCalendarLabel::Calendar()
{
    // Made at the first use: a screen of many dates opens without a calendar each.
    if (!FCalendar && FParentEdit) {
        // The calendar and its button belong to the window, not to the edit's panel, so a small
        // panel does not clip them. AbrirCalendario therefore works in the coordinates of this
        // parent.
        QWidget *lJanela = FParentEdit->window();
        FCalendar = new QCalendarWidget(lJanela);
        FCalendar->setObjectName(FParentEdit->Name() + QStringLiteral("_Calendario"));
        FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        FCalendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        FCalendar->setGridVisible(false);
        FCalendar->setMinimumSize(143, 129);
        FCalendar->hide();
        FCalendar->installEventFilter(this);
        connect(FCalendar, &QCalendarWidget::clicked, this, [this](const QDate &d) { DataEscolhida(d); });
        // Enter chooses the date under the cursor through activated, which a double click emits
        // too; writing the same date twice does no harm.
        connect(FCalendar, &QCalendarWidget::activated, this, [this](const QDate &d) { DataEscolhida(d); });
        FParameterButton = new QPushButton(FTextoBotaoParametros, lJanela);
        FParameterButton->hide();
        // Both popups are hidden before the handler runs. It receives this icon as sender, from
        // which ParentEdit leads to the edit.
        connect(FParameterButton, &QPushButton::pressed, this, [this] {
            FCalendar->hide();
            FParameterButton->hide();
            if (AbrirParametros())
                AbrirParametros()(this);
        });
    }
    return FCalendar;
}

QWidget *T_LinkCalendarLabel::ControleDecorado() const
{
    return FParentEdit;
}

// Replaces the handler for the whole class. It is looked up at each opening and each press, so
// calendars that already exist pick up the new one.
void T_LinkCalendarLabel::SetOnAbrirParametros(const TNotifyEvent &pValor)
{
    AbrirParametros() = pValor;
}

void T_LinkCalendarLabel::AtualizarIconePesquisaPadrao()
{
    if (FExibeBotaoParametros) {
        Font().SetName(QStringLiteral("Font Awesome 5 Pro Solid"));
        SetCaption(FIconePesquisaPadrao);
    } else {
        Font().SetName(QStringLiteral("Font Awesome 5 Pro Light"));
        SetCaption(TPZ_Fontes::TextoGlifo(0xF073));
    }
}

bool T_LinkCalendarLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Leaving the calendar closes it.
    if (pEvento->type() == QEvent::FocusOut && pObjeto == FCalendar && !FCalendar->isAncestorOf(QApplication::focusWidget())) {
        FCalendar->hide();
        FParameterButton->hide();
    }
    return false;
}

void T_LinkCalendarLabel::AbrirCalendario()
{
    TCustomLineEdit *e = FParentEdit;
    if (!e || !Calendar())
        return;
    // Done before the read-only test so that the icon shows the right glyph even when no calendar
    // may open. For other kinds of edit the flag keeps the value given by SetExibeBotaoParametros.
    if (auto *m = dynamic_cast<TRzMaskEdit *>(e)) {
        FExibeBotaoParametros = m->Tag() == -998;
        AtualizarIconePesquisaPadrao();
    }
    if (!e->isEnabled() || e->isReadOnly())
        return;
    // The calendar opens where it fits inside the screen: below the edit or above it,
    // from the edit's right end or, at the right edge, ending there.
    QWidget *h = FCalendar->parentWidget();
    const QSize s = FCalendar->sizeHint().expandedTo(QSize(143, 129));
    const QRect r(e->mapTo(h, QPoint(0, 0)), e->size());
    const int lAbaixo = h->height() - (r.bottom() + 1);
    const int lDireita = h->width() - (r.right() + 1);
    // QRect's right and bottom are inclusive, hence the + 1. In a window 800 wide, with a calendar
    // 250 wide, an edit ending at 400 opens it at x 400; one ending at 750 leaves 50 pixels, so it
    // starts at 500 and ends at 750.
    int x = lDireita < s.width() ? r.right() + 1 - s.width() : r.right() + 1;
    int y = lAbaixo < s.height() ? r.bottom() + 1 - s.height() : r.bottom() + 1;
    // The lower limit of 0 keeps the top left corner visible in a window smaller than the
    // calendar.
    FCalendar->setGeometry(qMax(0, x), qMax(0, y), s.width(), s.height());
    QString lTexto = e->text().trimmed();
    QDate lData = QDate::currentDate();
    // An empty mask such as "  /  /    " has no digits left and keeps today's date. The removal
    // changes lTexto, so the text is read from the edit again. "31/02/2024" has digits but is no
    // date, and throws before the calendar is shown.
    if (!lTexto.remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty()) {
        lData = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!lData.isValid())
            throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(e->text().trimmed()));
    }
    FCalendar->setSelectedDate(lData);
    QCoreApplication::processEvents();
    FCalendar->show();
    FCalendar->raise();
    // The button needs both the flag on this icon and an installed handler.
    const bool lBotao = FExibeBotaoParametros && AbrirParametros();
    if (lBotao) {
        FParameterButton->setText(FTextoBotaoParametros);
        // The button is 23 high and goes below the calendar if it fits. In a window 600 high, a
        // calendar from 400 to 580 would push it to 603, so it goes above, at 377.
        const int t = FCalendar->geometry().bottom() + 1 + 23 > h->height() ? FCalendar->y() - 23
                                                                             : FCalendar->geometry().bottom() + 1;
        FParameterButton->setGeometry(FCalendar->x(), t, FCalendar->width(), 23);
        FParameterButton->raise();
    }
    FParameterButton->setVisible(lBotao);
    FCalendar->setFocus();
}

void T_LinkCalendarLabel::DataEscolhida(const QDate &pData)
{
    TCustomLineEdit *e = FParentEdit;
    if (!e)
        return;
    if (!e->isEnabled() && FCalendar)
        FCalendar->hide();
    // A bound field receives the date itself, and its dataset must be editable before the
    // assignment. An unbound edit receives formatted text in the layout AbrirCalendario reads
    // back.
    if (TField *f = CampoDe(e)) {
        EditarDados(f->DataSet());
        f->SetAsDateTime(QDateToDateTime(pData));
    } else {
        e->setText(pData.toString(QStringLiteral("dd/MM/yyyy")));
    }
    e->setFocus();
    if (FCalendar) {
        FCalendar->hide();
        FParameterButton->hide();
    }
}

T_LinkPhoneLabel::T_LinkPhoneLabel(TComponent *AOwner) : TcxLabel(AOwner, nullptr)
{
    SetCaption(TPZ_Fontes::TextoGlifo(0xF10B));
    Font().SetName(QStringLiteral("Font Awesome 5 Pro Regular"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    SetTag(-999);
    OnClick = [this](QObject *) { EscolherTelefone(); };
}

void T_LinkPhoneLabel::SetParentEdit(TCustomLineEdit *pEdit)
{
    FParentEdit = pEdit;
    if (pEdit)
        setParent(pEdit->parentWidget());
    raise();
}

QWidget *T_LinkPhoneLabel::ControleDecorado() const
{
    return FParentEdit;
}

std::function<QString()> &T_LinkPhoneLabel::Contatos()
{
    static std::function<QString()> lContatos;
    return lContatos;
}

// F5 does the same as a click on the icon; other keys are ignored, and Key is left unchanged.
void T_LinkPhoneLabel::ShowPesquisa(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F5)
        EscolherTelefone();
}

// Counts characters, so the number must already be reduced to digits. "1133334444" has ten and is
// returned unchanged; "33334444" has eight and becomes "1133334444" for a company whose code is
// 11. Without a company or a code it throws.
QString T_LinkPhoneLabel::ComDDD(const QString &pNumero)
{
    if (pNumero.size() >= 10)
        return pNumero;
    const qint32 lEmpresa = TSysCfgGlobals::ArvorePrincipal() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    if (lEmpresa == 0)
        throw TExceptionValidacao(QStringLiteral("Telefone sem DDD."));
    const QString lDDD = DDDDaEmpresa(lEmpresa);
    if (lDDD.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Telefone sem DDD."));
    return lDDD + pNumero;
}

void T_LinkPhoneLabel::EscolherTelefone()
{
    TCustomLineEdit *e = FParentEdit;
    if (!e)
        return;
    // The focus moves even to a read-only edit; the next test then stops before the contacts are
    // asked for.
    if (e->isEnabled() && e->isVisible())
        e->setFocus();
    if (!e->isEnabled() || e->isReadOnly() || !Contatos())
        return;
    QString lNumero = Contatos()();
    lNumero.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (lNumero.isEmpty())
        return;
    // Completed before the dataset enters edit mode, so a number rejected for lack of an area code
    // leaves the record untouched.
    lNumero = ComDDD(lNumero);
    if (TField *f = CampoDe(e)) {
        EditarDados(f->DataSet());
        f->SetAsString(lNumero);
    } else {
        e->setText(lNumero);
    }
    e->setFocus();
}
