/*
 * Keeps time clock schedules and their day rows, and works out each day's hours from its punches.
 * A punch is a fraction of a day, with 1 added when it falls after midnight: 06:00 is 0.25, and
 * 06:00 on the next day is 1.25. Changing a punch runs HorarioChange, which checks the order
 * through ValidarPeriodo and then totals the pairs in CalcularCargaHoraria. The two steps
 * communicate through the unstored ERRO field. The weekly and the dated rows share this path, and
 * the dated ones add a day type, a derived weekday and a month filter.
 */
#include "pessoas/funcionarios/TCad_REPHorario.h"

#include <QHash>
#include <cmath>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TFieldHelper.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "pessoas/uT_PessoasSQL.h"
#include "uT_TipoComumException.h"

namespace {

// Maps a field name in upper case to its texts, where the position of a text is the stored number:
// TIPO_HORARIO 1 is "Turno". An unknown name yields an empty list, which then shows no text and
// stores nothing.
const QHash<QString, QStringList> &TextosHorario()
{
    static const QHash<QString, QStringList> t{
        {S("STATUS"), {S("Ativo"), S("Inativo"), S("Inutilizado")}},
        {S("TIPO_HORARIO"), {S("Normal"), S("Turno")}},
        {S("COLUNA_INTERVALO"),
         {S("Saída 1 - Entrada 2"), S("Saída 2 - Entrada 3"), S("Saída 3 - Entrada 4"), S("Saída 4 - Entrada 5"),
          S("Saída 5 - Entrada 6")}},
        {S("TIPO_BANCO_EXTRA"),
         {S("Total de Horas Extras"), S("Somente a 1ª Faixa"), S("Somente a 2ª Faixa"), S("Não Utiliza")}},
        {S("TIPO_BANCO_FALTA"), {S("Total de Horas Falta"), S("Não Utiliza")}},
        {S("COMPENSACAO_AUTOMATICA"), {S("Não"), S("Sim"), S("Sim, calcular pelos totais")}},
    };
    return t;
}

// These two fields hold the letters S and N instead of a list position, so reading and writing
// their text takes a separate branch.
bool EhFlag(const QString &n)
{
    return n == QLatin1String("TOLERANCIA_HORA_ALMOCO") || n == QLatin1String("INTERVALO_FLUTUANTE");
}

// Labels for messages, in the same order as Batidas(), because ValidarPeriodo uses one index for
// both lists.
const QStringList &Rotulos()
{
    static const QStringList l{S("Entrada 1"), S("Saída 1"), S("Entrada 2"), S("Saída 2"), S("Entrada 3"), S("Saída 3")};
    return l;
}

// A punch of 0 (00:00 of day 0) is no punch.
bool Marcada(double v)
{
    return std::abs(v) > 1e-9;
}

// Adds a day once: 0.25 becomes 1.25, and 1.25 stays 1.25. The small margin lets a value a
// rounding error below 1 count as the next day already.
double DiaSeguinte(double v)
{
    return std::floor(v + 1e-9) >= 1 ? v : v + 1;
}

// Drops the day part and keeps the time: 1.25 becomes 0.25.
double SoHora(double v)
{
    return v - std::floor(v + 1e-9);
}

}  // namespace

// ---- TCad_REPHorario ----------------------------------------------------------

void TCad_REPHorario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("REPN_HORARIO");
    DefTabela().Generator = S("GEN_REPN_HORARIO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = S("select H.* from REPN_HORARIO H where H.ID = :ID");
}

void TCad_REPHorario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const char *c : {"STATUS", "COLUNA_INTERVALO", "TIPO_BANCO_EXTRA", "TIPO_BANCO_FALTA", "TIPO_HORARIO",
                          "COMPENSACAO_AUTOMATICA", "TOLERANCIA_HORA_ALMOCO", "INTERVALO_FLUTUANTE"}) {
        Campo(S(c))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
        Campo(S(c))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    }
    Campo(S("COMPENSACAO_AUTOMATICA"))->OnChange = [this](TField *f) { FieldChange(f); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
}

void TCad_REPHorario::DataSetNewRecord(TDataSet *d)
{
    const auto N = [d](const char *c, int v) { d->FieldByName(S(c))->SetAsInteger(v); };
    // A new schedule is active, weekly and takes its break after the first pair.
    N("STATUS", 0);
    N("TIPO_HORARIO", 0);
    N("COLUNA_INTERVALO", 0);
    // The daily limit starts above the limit per punch, as DataSetBeforePost demands.
    N("LIMITE_TOLERANCIA", 10);
    N("LIMITE_TOLERANCIA_BATIDA", 5);
    // Position 3 here and position 1 on the next line are both "Não Utiliza", so a new schedule
    // starts without an hour bank for overtime or absence.
    N("TIPO_BANCO_EXTRA", 3);
    N("TIPO_BANCO_FALTA", 1);
    N("COMPENSACAO_AUTOMATICA", 0);
    d->FieldByName(S("TOLERANCIA_HORA_ALMOCO"))->SetAsString(S("N"));
    d->FieldByName(S("INTERVALO_FLUTUANTE"))->SetAsString(S("N"));
}

void TCad_REPHorario::FieldChange(TField *Sender)
{
    // Reacts to the choice at position 2, "Sim, calcular pelos totais". Other values leave the
    // three settings alone, so moving away from 2 does not bring the earlier ones back.
    if (DtSet()->Status() != DtSetSt_Browsing || Sender->AsInteger() != 2)
        return;
    Campo(S("LIMITE_TOLERANCIA_BATIDA"))->SetAsInteger(0);
    // The floating break is cleared because DataSetBeforePost refuses a row where it and the break
    // tolerance are both "S".
    Campo(S("INTERVALO_FLUTUANTE"))->SetAsString(S("N"));
    Campo(S("TOLERANCIA_HORA_ALMOCO"))->SetAsString(S("S"));
}

void TCad_REPHorario::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString n = Sender->FieldName().toUpper();
    if (EhFlag(n)) {
        Text = Sender->AsString().startsWith(QLatin1Char('S')) ? S("Sim")
               : Sender->AsString().startsWith(QLatin1Char('N')) ? S("Não")
                                                                : QString();
        return;
    }
    const QStringList l = TextosHorario().value(n);
    const int v = Sender->AsInteger();
    Text = v >= 0 && v < l.size() ? l.at(v) : QString();
}

void TCad_REPHorario::FieldSetText(TField *Sender, const QString &Text)
{
    const QString n = Sender->FieldName().toUpper();
    if (EhFlag(n)) {
        if (Text == QLatin1String("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == S("Não"))
            Sender->SetAsString(S("N"));
        return;
    }
    const int i = int(TextosHorario().value(n).indexOf(Text));
    if (i >= 0)
        Sender->SetAsInteger(i);
}

// A deletion is checked just for employees who still use the schedule and leaves before the field
// rules, so an incomplete schedule can be deleted. Other posts go through the name, the two
// exclusive options and the tolerance limits.
void TCad_REPHorario::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    if (DtSet()->RegStatus() == RegSt_Deleting) {
        const Variant lUsado = ValorDaBase(DefTabela().DataBase,
                                           S("select first 1 1 from CADASTRO_FUNCIONARIO F join REPN_HORARIO H on "
                                             "H.ID = F.FK_REPN_HORARIO where H.ID = :P1"),
                                           {Variant(F("ID")->AsInteger())});
        if (!lUsado.IsNull())
            throw TExceptionValidacao(
                S("Não é possível excluir a Grade Horária, pois há funcionários cadastrados que a utilizam!"));
        return;
    }
    using TFieldHelper::Recusar;
    if (F("DESCRICAO")->AsString().trimmed().isEmpty())
        Recusar(F("DESCRICAO"), S("Nome não pode estar em branco"));
    if (F("INTERVALO_FLUTUANTE")->AsString() == QLatin1String("S")
        && F("TOLERANCIA_HORA_ALMOCO")->AsString() == QLatin1String("S"))
        throw TExceptionValidacao(S("As opções \"Tolerância no Intervalo\", e \"Intervalo Flutuante\" não podem ser "
                                    "habilitadas ao mesmo tempo !"));
    // Null limits become 0 first, so the comparisons below work on stored numbers.
    for (const char *c : {"LIMITE_TOLERANCIA", "LIMITE_TOLERANCIA_BATIDA"})
        if (F(c)->IsNull())
            F(c)->SetAsInteger(0);
    // The daily limit must lie between the limit per punch and 59 minutes: 10 with 5 passes, 5
    // with 10 is refused, and so is 60 with 5.
    const int lDiario = F("LIMITE_TOLERANCIA")->AsInteger(), lBatida = F("LIMITE_TOLERANCIA_BATIDA")->AsInteger();
    if (lDiario < lBatida)
        Recusar(F("LIMITE_TOLERANCIA"), S("Limite de Tolerancia diário não pode ser menor que o Limite de Tolerancia por "
                                          "batida !"));
    if (lDiario > 59)
        Recusar(F("LIMITE_TOLERANCIA"), S("Limite de Tolerancia diário não pode ser maior que 59 minutos !"));
    if (lBatida > 59)
        Recusar(F("LIMITE_TOLERANCIA_BATIDA"), S("Limite de Tolerancia por batida não pode ser maior que 59 minutos !"));
    // The code is drawn after the checks and for inserted rows alone, so a refused schedule uses
    // up no number and an edited one keeps its own.
    if (d->State() == dsInsert)
        F("CODIGO")->SetAsInteger(DefTabela().DataBase->GetAutoIncrement(S("GEN_REPN_HORARIO_CODIGO")));
}

// ---- day rows --------------------------------------------------------------------

const QStringList &TCad_REPHorarioDiaBase::Batidas()
{
    // The order is that of the day. The order check and setDiaSeguinte take the entry at i - 1 as
    // the punch before i.
    static const QStringList l{S("ENTRADA1"), S("SAIDA1"), S("ENTRADA2"), S("SAIDA2"), S("ENTRADA3"), S("SAIDA3")};
    return l;
}

const QStringList &TCad_REPHorarioDiaBase::DiasDaSemana()
{
    // Weekdays are stored from 1 to 7 with Sunday as 1, so a text sits at the stored number minus
    // 1.
    static const QStringList l{S("Domingo"), S("Segunda"), S("Terça"), S("Quarta"), S("Quinta"), S("Sexta"), S("Sábado")};
    return l;
}

bool TCad_REPHorarioDiaBase::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

void TCad_REPHorarioDiaBase::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Not stored: the day's hours and whether its punches are out of order (the grade: its weekday too).
    const bool lGrade = dynamic_cast<TCad_REPHorarioGrade *>(this) != nullptr;
    // The extra fields must be defined before the data set creates its fields. The weekly rows
    // read DIA_SEMANA from their table as a number, while the dated rows get it here as text,
    // which is why their class reads it differently.
    DtSet()->OnBeforeCreateFields = [lGrade](TAbsDtSet *d) {
        d->FieldDefs().Add(S("CARGA_HORARIA"), ftDateTime, 0, false);
        d->FieldDefs().Add(S("ERRO"), ftBoolean, 0, false);
        if (lGrade)
            d->FieldDefs().Add(S("DIA_SEMANA"), ftString, 15, false);
    };
}

void TCad_REPHorarioDiaBase::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const QString &b : Batidas()) {
        TField *f = Campo(b);
        f->SetEditMask(S("!90:00;1;_"));
        f->OnGetText = [this](TField *c, QString &t, bool d) { FieldGetText(c, t, d); };
        f->OnSetText = [this](TField *c, const QString &t) { FieldSetText(c, t); };
        f->OnChange = [this](TField *c) { HorarioChange(c); };
    }
    Campo(S("CARGA_HORARIA"))->OnChange = [this](TField *c) { HorarioChange(c); };
    Campo(S("DIA_SEMANA"))->OnGetText = [this](TField *c, QString &t, bool d) { FieldGetText(c, t, d); };
    Campo(S("DIA_SEMANA"))->OnSetText = [this](TField *c, const QString &t) { FieldSetText(c, t); };
    DtSet()->BeforeInsert = [this](TDataSet *d) { DataSetBeforeInsert(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
}

// Blocks inserts just in browsing status, so rows can still be added while the data set is in
// another status.
void TCad_REPHorarioDiaBase::DataSetBeforeInsert(TDataSet *)
{
    if (FBloqueiaInsert && Navegando())
        throw EAbort(QString());
}

void TCad_REPHorarioDiaBase::DataSetNewRecord(TDataSet *d)
{
    for (const QString &b : Batidas())
        d->FieldByName(b)->SetAsDateTime(0);
}

// CARGA_HORARIA is bound to this handler too, but it is not a punch, so writing the total returns
// at once and does not start the calculation again.
void TCad_REPHorarioDiaBase::HorarioChange(TField *Sender)
{
    if (!Batidas().contains(Sender->FieldName().toUpper()))
        return;
    // The order matters: ValidarPeriodo sets ERRO and may move punches to the next day, and the
    // total depends on both.
    ValidarPeriodo();
    CalcularCargaHoraria();
}

void TCad_REPHorarioDiaBase::CalcularCargaHoraria()
{
    TField *lCarga = Campo(S("CARGA_HORARIA"));
    if (Campo(S("ERRO"))->AsBoolean()) {
        lCarga->SetAsDateTime(0);
        return;
    }
    const auto V = [this](const char *c) { return Campo(S(c))->AsDateTime(); };
    // A pair left at 0 and 0 adds nothing. Punches at 08:00, 12:00, 13:00 and 17:00 give 4 + 4
    // hours, stored as 0.3333 of a day. An entry at 22:00 (0.9167) with an exit at 06:00 the next
    // day (1.25) also gives 8 hours, thanks to the added day.
    lCarga->SetAsDateTime((V("SAIDA1") - V("ENTRADA1")) + (V("SAIDA2") - V("ENTRADA2")) + (V("SAIDA3") - V("ENTRADA3")));
}

// Sets ERRO when a punch is earlier than the one before it, unless the operator agrees to move the
// late ones past midnight. It throws when the row is out of order and a punch text is not a valid
// time.
void TCad_REPHorarioDiaBase::ValidarPeriodo()
{
    double v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = Campo(Batidas().at(i))->AsDateTime();
    bool lFora = false;
    // Just neighbours are compared, and a pair with an unmarked punch is skipped, so unused
    // punches at the end of the day raise no error.
    for (int i = 1; i < 6 && !lFora; ++i)
        lFora = Marcada(v[i]) && Marcada(v[i - 1]) && v[i] < v[i - 1];
    TField *lErro = Campo(S("ERRO"));
    if (!lFora) {
        lErro->SetAsBoolean(false);
        return;
    }
    for (int i = 0; i < 6; ++i) {
        const QString lTexto = Campo(Batidas().at(i))->Text();
        if (lTexto != QLatin1String("00:00") && !lTexto.isEmpty() && !TPZ_Validacao::HoraValida(lTexto))
            throw TExceptionValidacao(S("Hora inválida para o campo '") + Rotulos().at(i) + S("'."));
    }
    // The question appears only while browsing with inserts blocked. In other cases, or when the
    // answer is no, ERRO becomes true and the day's hours drop to 0.
    if (Navegando() && FBloqueiaInsert
        && TPortaMensagem::Perguntar(S("Horário inválido!\rDeseja altera-lo para o dia seguinte?"), true)) {
        // The names refer to the array itself, so each step sees the shifts made before it. With
        // 22:00, 02:00, 03:00 and 07:00, the first exit becomes 1.0833, which pushes the second
        // entry to 1.125, which pushes the second exit to 1.2917. The total is then 8 hours.
        double &E1 = v[0], &S1 = v[1], &E2 = v[2], &S2 = v[3], &E3 = v[4], &S3 = v[5];
        if (E1 >= S1 && Marcada(S1))
            S1 += 1;
        if (E2 <= S1 && Marcada(E2) && Marcada(S1))
            E2 += 1;
        if (E2 >= S2 && Marcada(E2) && Marcada(S2))
            S2 += 1;
        if (E3 <= S2 && Marcada(E3) && Marcada(S2))
            E3 += 1;
        if (E3 >= S3 && Marcada(E3) && Marcada(S3))
            S3 += 1;
        for (int i = 0; i < 6; ++i) {
            TField *f = Campo(Batidas().at(i));
            if (std::abs(f->AsDateTime() - v[i]) > 1e-9) {
                // The handler is taken off during the write. Otherwise each corrected punch would
                // start this check again on a half corrected row and could ask the operator a
                // second time.
                auto h = std::move(f->OnChange);
                f->OnChange = {};
                f->SetAsDateTime(v[i]);
                f->OnChange = std::move(h);
            }
        }
        lErro->SetAsBoolean(false);
        return;
    }
    lErro->SetAsBoolean(true);
}

void TCad_REPHorarioDiaBase::AdicionarData(TField *Sender)
{
    if (DtSet()->State() == dsBrowse)
        DtSet()->Edit();
    // The day part is removed before 1 is added, so repeated calls give the same punch: both 0.25
    // and 1.25 end as 1.25.
    Sender->SetAsDateTime(SoHora(Sender->AsDateTime()) + 1);
    DtSet()->Post();
}

void TCad_REPHorarioDiaBase::RemoverData(TField *Sender)
{
    if (DtSet()->State() == dsBrowse)
        DtSet()->Edit();
    Sender->SetAsDateTime(SoHora(Sender->AsDateTime()));
    DtSet()->Post();
}

// Accepts a punch only when the one before it is marked and strictly later: an exit at 06:00 after
// an entry at 22:00 can move, an exit at 12:00 after 08:00 cannot. Unlike AdicionarData, it
// neither opens the row for editing nor posts it.
void TCad_REPHorarioDiaBase::setDiaSeguinte(const QString &pField)
{
    const QString n = pField.toUpper();
    if (n == QLatin1String("ENTRADA1"))
        throw TExceptionValidacao(S("Não é possível marcar essa batida como sendo do próximo dia"));
    // An unknown name gives -1 and is refused here, so reading the entry at i - 1 stays inside the
    // list.
    const int i = int(Batidas().indexOf(n));
    if (i < 1)
        throw TExceptionValidacao(S("Campo inválido para marcar como próximo dia"));
    TField *lAntes = Campo(Batidas().at(i - 1));
    TField *f = Campo(n);
    if (!Marcada(lAntes->AsDateTime()) || lAntes->AsDateTime() <= f->AsDateTime())
        throw TExceptionValidacao(S("Não é possível marcar essa batida como sendo do próximo dia"));
    if (TPortaMensagem::Perguntar(S("Deseja alterá-lo para o dia seguinte?"), true))
        f->SetAsDateTime(DiaSeguinte(f->AsDateTime()));
}

void TCad_REPHorarioDiaBase::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    if (Sender->FieldName().compare(QLatin1String("DIA_SEMANA"), Qt::CaseInsensitive) == 0) {
        const int v = Sender->AsInteger();
        Text = v >= 1 && v <= 7 ? DiasDaSemana().at(v - 1) : QString();
        return;
    }
    // The day part does not show: 0.25 and 1.25 both read "06:00".
    Text = FormatDateTime(S("hh:mm"), Sender->AsDateTime());
}

void TCad_REPHorarioDiaBase::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.trimmed().isEmpty())
        return;
    if (Sender->FieldName().compare(QLatin1String("DIA_SEMANA"), Qt::CaseInsensitive) == 0) {
        const int i = int(DiasDaSemana().indexOf(Text));
        if (i >= 0)
            Sender->SetAsInteger(i + 1);
        return;
    }
    if (!TPZ_Validacao::HoraValida(Text))
        throw TExceptionValidacao(S("Digite a Hora corretamente, ex: 12:32"));
    const QStringList p = Text.trimmed().split(QLatin1Char(':'));
    const int h = p.value(0).trimmed().toInt(), m = p.value(1).trimmed().toInt();
    // The typed time carries no day part, so "12:32" is stored as 752 / 1440 = 0.5222. Retyping a
    // punch marked for the next day therefore returns it to the same day.
    Sender->SetAsDateTime(EncodeTime(h, m, 0, 0));
}

void TCad_REPHorarioDias::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_HORARIO"), S("ID")});
    DefTabela().TableName = S("REPN_HORARIO_DIAS");
    DefTabela().Generator = S("GEN_REPN_HORARIO_DIAS");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_HORARIO");
    DefTabela().SQL_Select = S("select D.ID, D.FK_HORARIO, D.DIA_SEMANA, D.ENTRADA1, D.SAIDA1, D.ENTRADA2, D.SAIDA2, "
                               "D.ENTRADA3, D.SAIDA3 from REPN_HORARIO_DIAS D where D.FK_HORARIO = :FK_HORARIO "
                               "order by D.DIA_SEMANA");
}

void TCad_REPHorarioDias::DataSetBeforeInsert(TDataSet *d)
{
    // A week has seven days, loaded or typed.
    if (d->RecordCount() >= 7)
        throw EAbort(QString());
    TCad_REPHorarioDiaBase::DataSetBeforeInsert(d);
}

// Expects an empty set. With one row already present, the seventh insert would meet the limit of
// seven in DataSetBeforeInsert and abort. Each row is posted before the next one is started.
void TCad_REPHorarioDias::IncluirPadrao()
{
    for (int i = 1; i <= 7; ++i) {
        Incluir();
        Campo(S("DIA_SEMANA"))->SetAsInteger(i);
        DtSet()->Post();
    }
}

// ---- shift rows ------------------------------------------------------------------

const QStringList &TCad_REPHorarioGrade::TiposTurno()
{
    // The position is the stored TIPO, and HorarioChange tests for 1 and 2 by number, so the order
    // must stay.
    static const QStringList l{S("Dia Útil"), S("Feriado"), S("Folga em Dia Útil")};
    return l;
}

void TCad_REPHorarioGrade::CreateBefore()
{
    // Besides stopping inserts by the operator, this flag is what allows ValidarPeriodo to offer
    // the move to the next day.
    FBloqueiaInsert = true;
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_HORARIO"), S("ID")});
    DefTabela().TableName = S("REPN_HORARIO_GRADE");
    DefTabela().Generator = S("GEN_REPN_HORARIO_GRADE");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_HORARIO");
    DefTabela().SQL_Select = S("select G.ID, G.FK_HORARIO, G.DIA, G.TIPO, G.ENTRADA1, G.SAIDA1, G.ENTRADA2, G.SAIDA2, "
                               "G.ENTRADA3, G.SAIDA3 from REPN_HORARIO_GRADE G where G.FK_HORARIO = :FK_HORARIO "
                               "order by G.DIA");
}

void TCad_REPHorarioGrade::CreateAfter()
{
    TCad_REPHorarioDiaBase::CreateAfter();
    for (const char *c : {"TIPO", "DIA_SEMANA"}) {
        Campo(S(c))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
        Campo(S(c))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    }
    for (const char *c : {"DIA", "TIPO"})
        Campo(S(c))->OnChange = [this](TField *f) { HorarioChange(f); };
    // The filter is remembered before Filtrar can run, so that LimpaFiltrar has the initial one to
    // restore.
    FFiltraPadrao = DtSet()->Filter();
}

void TCad_REPHorarioGrade::LimparHorarios()
{
    for (const QString &b : Batidas())
        Campo(b)->SetAsDateTime(0);
}

void TCad_REPHorarioGrade::HorarioChange(TField *Sender)
{
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("DIA")) {
        // The weekday follows from the date and is kept as text: a Wednesday is stored as "4" and
        // shown as "Quarta".
        if (!Sender->IsNull())
            Campo(S("DIA_SEMANA"))->SetAsString(QString::number(DayOfWeek(Sender->AsDateTime())));
        return;
    }
    if (n == QLatin1String("TIPO")) {
        // A holiday (1) or a day off (2) loses its punches. The status test keeps this from
        // happening when TIPO is set outside browsing.
        if (Navegando() && (Sender->AsInteger() == 1 || Sender->AsInteger() == 2))
            LimparHorarios();
        return;
    }
    TCad_REPHorarioDiaBase::HorarioChange(Sender);
}

void TCad_REPHorarioGrade::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("TIPO")) {
        // Null becomes -1, which lies outside the list and so shows as empty, not as the workday
        // at position 0.
        const int v = Sender->IsNull() ? -1 : Sender->AsInteger();
        Text = v >= 0 && v < TiposTurno().size() ? TiposTurno().at(v) : QString();
        return;
    }
    if (n == QLatin1String("DIA_SEMANA")) {
        const int v = Sender->AsString().toInt();
        Text = v >= 1 && v <= 7 ? DiasDaSemana().at(v - 1) : QString();
        return;
    }
    TCad_REPHorarioDiaBase::FieldGetText(Sender, Text, DisplayText);
}

void TCad_REPHorarioGrade::FieldSetText(TField *Sender, const QString &Text)
{
    if (Sender->FieldName().compare(QLatin1String("TIPO"), Qt::CaseInsensitive) == 0) {
        const int i = int(TiposTurno().indexOf(Text));
        if (i >= 0)
            Sender->SetAsInteger(i);
        return;
    }
    TCad_REPHorarioDiaBase::FieldSetText(Sender, Text);
}

// Year and month are tested separately, so pAno 0 with pMes 3 keeps March of any year, and 0 with
// 0 keeps all rows. Both are captured by value because the data set calls the test after this
// method has returned.
void TCad_REPHorarioGrade::Filtrar(int pAno, int pMes)
{
    DtSet()->SetFiltered(false);
    DtSet()->SetFilter(FFiltraPadrao);
    DtSet()->OnFilterRecord = [pAno, pMes](TDataSet *d, bool &Accept) {
        int a = 0, m = 0, dd = 0;
        DecodeDate(d->FieldByName(S("DIA"))->AsDateTime(), a, m, dd);
        Accept = (pAno == 0 || a == pAno) && (pMes == 0 || m == pMes);
    };
    DtSet()->SetFiltered(true);
}

void TCad_REPHorarioGrade::LimpaFiltrar()
{
    DtSet()->SetFiltered(false);
    // The year and month test is removed before filtering is switched on again, otherwise it would
    // still hide rows.
    DtSet()->OnFilterRecord = {};
    DtSet()->SetFilter(FFiltraPadrao);
    DtSet()->SetFiltered(true);
}
