#include "config/parameters/uTCad_CoresSistema.h"

#include "TAbsDtSet.h"

const QStringList &TCad_CoresSistema::TextosNavegacao()
{
    static const QStringList l = {QStringLiteral("Abas"), QStringLiteral("Lista")};
    return l;
}

const QStringList &TCad_CoresSistema::TextosTipo()
{
    static const QStringList l = {QStringLiteral("Padrao"), QStringLiteral("Avancado (Será desativado em breve)"),
                                  QStringLiteral("AlphaControls"), QStringLiteral("Dashboard 2.0")};
    return l;
}

const QStringList &TCad_CoresSistema::TextosMenuDinamico()
{
    static const QStringList l = {QStringLiteral("Automático"), QStringLiteral("Sim"), QStringLiteral("Não")};
    return l;
}

namespace {

const QStringList &TextosDe(const QString &pCampo)
{
    const QString c = pCampo.toUpper();
    if (c == QLatin1String("MODELO_NAVEGACAO"))
        return TCad_CoresSistema::TextosNavegacao();
    if (c == QLatin1String("TIPO"))
        return TCad_CoresSistema::TextosTipo();
    return TCad_CoresSistema::TextosMenuDinamico();
}

}  // namespace

QStringList TCad_CoresSistema::CamposComTexto() const
{
    return {QStringLiteral("MODELO_NAVEGACAO"), QStringLiteral("TIPO")};
}

void TCad_CoresSistema::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *) { DtSetNewRecord(); };
    for (const QString &c : CamposComTexto()) {
        TField *f = Campo(c);
        f->OnGetText = [this](TField *Sender, QString &Text, bool) { FieldGetText(Sender, Text); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
}

void TCad_CoresSistema::DtSetNewRecord()
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(QStringLiteral("MODELO_NAVEGACAO"))->SetAsInteger(0);
    Campo(QStringLiteral("TIPO"))->SetAsInteger(0);
    Campo(QStringLiteral("NOME_TEMA_AVANCADO"))->SetAsString(QStringLiteral("Windows"));
    if (TField *m = DtSet()->FindField(QStringLiteral("MENU_DINAMICO")))
        m->SetAsInteger(0);
    if (auto *u = dynamic_cast<TCad_CoresSistemaUsuario *>(this))
        Campo(QStringLiteral("FK_USUARIO"))->SetAsInteger(u->Usuario);
    else
        Campo(QStringLiteral("FK_PARAMETROS"))->SetAsInteger(1);
}

void TCad_CoresSistema::FieldGetText(TField *Sender, QString &Text)
{
    Text.clear();
    if (!Sender->IsNull())
        Text = TextosDe(Sender->FieldName()).value(Sender->AsInteger());
}

void TCad_CoresSistema::FieldSetText(TField *Sender, const QString &Text)
{
    Sender->SetAsInteger(int(TextosDe(Sender->FieldName()).indexOf(Text)));
}

void TCad_CoresSistemaUsuario::CreateBefore()
{
    TCad_CoresSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("SYS_CORES");
    DefTabela().Generator = QStringLiteral("GEN_SYS_CORES_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from SYS_CORES where FK_USUARIO = :FK_USUARIO");
}

QStringList TCad_CoresSistemaUsuario::CamposComTexto() const
{
    return TCad_CoresSistema::CamposComTexto() << QStringLiteral("MENU_DINAMICO");
}

void TCad_CoresSistemaParametros::CreateBefore()
{
    TCad_CoresSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("SYS_CORES_PARAMETROS");
    DefTabela().Generator = QStringLiteral("GEN_SYS_CORES_PARAMETROS_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select first 1 * from SYS_CORES_PARAMETROS order by ID");
}
