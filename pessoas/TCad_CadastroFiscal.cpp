#include "pessoas/TCad_CadastroFiscal.h"

#include <QHash>

#include "TAbsDtSet.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/uT_CadastroTextos.h"

namespace {

QString S(const char *p)
{
    return QString::fromLatin1(p);
}

// The six activities: ticking one clears the others.
const char *const kAtividades[] = {"CHK_INDUSTRIAL", "CHK_ATACADO", "CHK_VAREJO", "CHK_IMPORTADOR", "CHK_EXPORTADOR",
                                   "CHK_DESPOSITO_FECHADO"};

const QHash<QString, QStringList> &Tabelas()
{
    static const QHash<QString, QStringList> t{
        {S("PERFIL"), {S("A"), S("B (Em Desenvolvimento)"), S("C (Em Desenvolvimento)")}},
        {S("TIPO_ATIVIDADE"),
         {QStringLiteral("0 - Industrial ou equiparado a industrial"), QStringLiteral("1 - Prestador de serviços"),
          QStringLiteral("2 - Atividade de comércio"), QStringLiteral("3 - Atividade financeira"),
          QStringLiteral("4 - Atividade imobiliária"), QStringLiteral("5 - Outros")}},
        {S("CRT"),
         {QStringLiteral("1 - Simples Nacional"), QStringLiteral("2 - Simples Nacional - Excesso de sublimite da receita bruta"),
          QStringLiteral("3 - Regime Normal"), QStringLiteral("4 - Mei")}},
        {S("CREDITO_SIMPLES_NACIONAL"),
         {QStringLiteral("Não"), QStringLiteral("Nos registros C100 e filhos"), QStringLiteral("Nos registros E100, E111 e E113")}},
        {S("IPI_PERIODO_APURACAO"), {S("0 - Mensal"), S("1 - Decencial")}},
        {S("TIPO_COD_PRODUTO_SPED"), {QStringLiteral("Código"), QStringLiteral("Referência")}},
        {S("REGISTRO_TRIB_ISSQN"),
         {QStringLiteral("Não Utiliza ISS"), S("Microempresa Municipal"), S("Estimativa"), S("Sociedade Profissionais"),
          S("Cooperativa"), S("MEI")}},
        {S("SITUACAO_ESPECIAL_INDICADOR"), CadastroTextos::SituacaoEspecial()},
        {S("NATUREZA_JURIDICA_INDICADOR"), CadastroTextos::NaturezaJuridica()},
    };
    return t;
}

}  // namespace

void TCad_CadastroFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CADASTRO");
    DefTabela().TableName = S("CADASTRO_FISCAL");
    DefTabela().Generator = S("GEN_CADASTRO_FISCAL");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select =
        QStringLiteral("select F.*, Cont.RAZAO_SOCIAL as LKP_CONTABILISTA, Cnae.CODIGO as LKP_CNAE_CODIGO,\n"
                       "  Cnae.DESCRICAO as LKP_CNAE_DESCRICAO, Gf.DESCRICAO as LKP_GRUPO_FISCAL_DESCRICAO\n"
                       "from CADASTRO_FISCAL F\n"
                       "left join CADASTRO Cont on Cont.ID = F.FK_CONTABILISTA\n"
                       "left join CNAE Cnae on Cnae.ID = F.FK_CNAE\n"
                       "left join PRODUTO_FISCAL_GRUPO Gf on Gf.ID = F.FK_PRODUTO_FISCAL_GRUPO\n"
                       "where F.FK_CADASTRO = :ID");
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CONTABILISTA"), S("LKP_CONTABILISTA"), ftString, 80,
              QString(), false, TpLk_Contabilidade);
    AddLookup(S("CNAE"), S("ID"), S("CODIGO"), S("FK_CNAE"), S("LKP_CNAE_CODIGO"), ftString, 10);
    AddLookup(S("CNAE"), S("ID"), S("DESCRICAO"), S("FK_CNAE"), S("LKP_CNAE_DESCRICAO"), ftString, 100);
    AddLookup(S("CNAE"), S("CODIGO"), S("ID"), S("LKP_CNAE_CODIGO"), S("FK_CNAE"), ftInteger, 0);
    AddLookup(S("PRODUTO_FISCAL_GRUPO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_FISCAL_GRUPO"),
              S("LKP_GRUPO_FISCAL_DESCRICAO"), ftString, 50, S("STATUS = 0"));
}

void TCad_CadastroFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (auto i = Tabelas().cbegin(); i != Tabelas().cend(); ++i)
        if (TField *f = DtSet()->FindField(i.key())) {
            f->OnGetText = [this](TField *c, QString &t, bool d) { FieldGetText(c, t, d); };
            f->OnSetText = [this](TField *c, const QString &t) { FieldSetText(c, t); };
        }
    for (const char *c : kAtividades)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    Campo(S("CEI"))->SetEditMask(S("99.999.99999/99;0; "));
    FValidaSPED = false;
}

bool TCad_CadastroFiscal::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing && DtSet()->RegStatus() != RegSt_Deleting;
}

void TCad_CadastroFiscal::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("PERFIL"))->SetAsInteger(0);
    d->FieldByName(S("TIPO_ATIVIDADE"))->SetAsInteger(0);
    for (const char *c : kAtividades)
        d->FieldByName(S(c))->SetAsString(S("N"));
    d->FieldByName(S("CHK_PRESTADOR_SERVICO"))->SetAsString(S("N"));
    d->FieldByName(S("DIREITO_CREDITO_IPI"))->SetAsString(S("S"));
    d->FieldByName(S("INCIDENCIA_TRIBUTARIA"))->SetAsInteger(0);
    d->FieldByName(S("METODO_CREDITO"))->SetAsInteger(0);
    d->FieldByName(S("TIPO_CONTRIBUICAO"))->SetAsInteger(0);
    d->FieldByName(S("REGIME_ESCRITURACAO"))->SetAsInteger(2);
    d->FieldByName(S("E115_ZFM_VALOR_DECLARATORIO"))->SetAsInteger(0);
    d->FieldByName(S("CLASSIFICACAO_CONTRIBUINTE_IPI"))->SetAsInteger(9);
}

void TCad_CadastroFiscal::FieldOnChange(TField *Sender)
{
    if (!Navegando() || Sender->AsString() != QLatin1String("S"))
        return;
    for (const char *c : kAtividades)
        if (Sender->FieldName().compare(QLatin1String(c), Qt::CaseInsensitive) != 0
            && Campo(S(c))->AsString() != QLatin1String("N"))
            Campo(S(c))->SetAsString(S("N"));
}

void TCad_CadastroFiscal::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando())
        return;
    auto *lDono = dynamic_cast<TCad_Cadastro *>(Owner());
    TField *lContabilista = d->FieldByName(S("CONTABILISTA_CNPJ"));
    if (lDono && !lDono->DtSet()->IsEmpty() && lDono->Campo(S("CHK_CONTABILIDADE"))->AsString() == QLatin1String("S")
        && !CadastroTextos::DocumentoVazio(lContabilista->AsString())
        && !TPZ_Validacao::CNPJ_CPF_Valido(lContabilista->AsString())) {
        lContabilista->FocusControl();
        throw TExceptionValidacao(QStringLiteral("CNPJ Inválido"));
    }
    if (!lDono || lDono->DtSet()->IsEmpty() || lDono->Campo(S("CHK_EMPRESA"))->AsString() == QLatin1String("N"))
        return;
    TField *lCei = d->FieldByName(S("CEI"));
    const QString lDigitos = TPZ_String::GetNumber(lCei->AsString());
    if (lDigitos.isEmpty()) {
        if (!lCei->IsNull())
            lCei->Clear();
    } else if (!TPZ_Validacao::CEIValido(lDigitos)) {
        throw TExceptionValidacao(QStringLiteral("CEI inválido! Por favor verifique."));
    }
    const int lRegime = lDono->Campo(S("REGIME_APURACAO_ICMS"))->AsInteger();
    if (lRegime == 2 || lRegime == 4)
        for (const char *c : {"INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO"})
            d->FieldByName(S(c))->Clear();
}

void TCad_CadastroFiscal::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QStringList l = Tabelas().value(Sender->FieldName().toUpper());
    const int i = Sender->AsInteger();
    if (i >= 0 && i < l.size())
        Text = l.at(i);
}

void TCad_CadastroFiscal::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    Sender->SetAsInteger(int(Tabelas().value(Sender->FieldName().toUpper()).indexOf(Text)));
}
