#include "login/uTOtr_JSONPermissoes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "uT_TipoComumException.h"

namespace {

const char *const kDireitos[] = {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"};

bool Inteiro(const QJsonValue &v, int &r)
{
    if (!v.isDouble() || v.toDouble() != double(v.toInt()))
        return false;
    r = v.toInt();
    return r >= 0 && r <= 3;
}

}  // namespace

TOtr_JSONPermissoes::TOtr_JSONPermissoes(TComponent *AOwner)
    : TComponent(AOwner),
      FZelnarUtilApi(nullptr),
      FDataSet(std::make_unique<TAbsMemDataSet>()),
      FDataSource(std::make_unique<TAbsDtSrc>())
{
    FDataSet->FieldDefs().Add(QStringLiteral("NOME"), ftString, 100, false);
    FDataSet->FieldDefs().Add(QStringLiteral("SELECIONADO"), ftBoolean, 0, false);
    FDataSet->CreateDataSet();
    FDataSource->SetDataSet(FDataSet.get());
}

TOtr_JSONPermissoes::~TOtr_JSONPermissoes()
{
    FDataSource->SetDataSet(nullptr);
}

bool TOtr_JSONPermissoes::ConectaJSON()
{
    FJsonStringData.clear();
    FErro.clear();
    QJsonDocument lDocumento;
    bool lOk = false;
    try {
        lOk = FZelnarUtilApi.moduloPorPerfil(TApUtlUsr_ModuloPerfil, lDocumento);
    } catch (const Exception &e) {
        FErro = e.Message();
    }
    if (!lOk) {
        if (FErro.isEmpty())
            FErro = FZelnarUtilApi.Erro().isEmpty() ? QStringLiteral("Não foi possível consultar as permissões padrão.")
                                                    : FZelnarUtilApi.Erro();
        CarregarTexto(QString());
        return false;
    }
    CarregarTexto(QString::fromUtf8(lDocumento.toJson(QJsonDocument::Compact)));
    return true;
}

void TOtr_JSONPermissoes::CarregarTexto(const QString &pJsonStringData)
{
    FJsonStringData = pJsonStringData;
    FDataSet->EmptyDataSet();
    FDataSetItem.clear();
    FIgnorados.clear();
    if (FJsonStringData.isEmpty())
        return;
    const QJsonDocument d = QJsonDocument::fromJson(FJsonStringData.toUtf8());
    if (!d.isObject())
        return;
    const QJsonObject FJSONObject = d.object();
    QStringList lNomes = FJSONObject.keys();
    lNomes.sort();
    for (const QString &lNome : lNomes) {
        FDataSet->Append();
        FDataSet->FieldByName(QStringLiteral("NOME"))->SetAsString(lNome);
        FDataSet->FieldByName(QStringLiteral("SELECIONADO"))->SetAsBoolean(false);
        FDataSet->Post();
        const QJsonValue lValor = FJSONObject.value(lNome);
        if (!lValor.isArray()) {
            FIgnorados << QStringLiteral("%1: a lista de módulos não é uma lista").arg(lNome);
            continue;
        }
        const QJsonArray a = lValor.toArray();
        for (int i = 0; i < a.size(); ++i) {
            const QJsonObject jSubObj = a.at(i).toObject();
            TDireito r{};
            r.Nome = lNome;
            bool lValido = a.at(i).isObject() && jSubObj.value(QLatin1String("MODULO")).isString();
            r.Modulo = jSubObj.value(QLatin1String("MODULO")).toString();
            for (int k = 0; lValido && k < 4; ++k)
                lValido = Inteiro(jSubObj.value(QLatin1String(kDireitos[k])), r.Permissao[k]);
            if (!lValido) {
                FIgnorados << QStringLiteral("%1: item %2 (%3) ignorado").arg(lNome).arg(i + 1)
                                  .arg(r.Modulo.isEmpty() ? QStringLiteral("sem módulo") : r.Modulo);
                continue;
            }
            FDataSetItem.push_back(r);
        }
    }
    FDataSet->First();
}

void TOtr_JSONPermissoes::AlternarSelecao()
{
    if (FDataSet->IsEmpty())
        return;
    TField *s = FDataSet->FieldByName(QStringLiteral("SELECIONADO"));
    FDataSet->Edit();
    s->SetAsBoolean(!s->AsBoolean());
    FDataSet->Post();
}

void TOtr_JSONPermissoes::LimpaSelecao()
{
    const int lLinha = FDataSet->RecNo();
    for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next()) {
        FDataSet->Edit();
        FDataSet->FieldByName(QStringLiteral("SELECIONADO"))->SetAsBoolean(false);
        FDataSet->Post();
    }
    if (lLinha > 0)
        FDataSet->SetRecNo(lLinha);
}

void TOtr_JSONPermissoes::Importar(TDataSet *pUsuarioModulo)
{
    QStringList lSelecionados;
    for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next())
        if (FDataSet->FieldByName(QStringLiteral("SELECIONADO"))->AsBoolean())
            lSelecionados << FDataSet->FieldByName(QStringLiteral("NOME"))->AsString();
    FDataSet->First();
    if (lSelecionados.isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário selecionar pelo menos um registro para importar!"));
    pUsuarioModulo->DisableControls();
    const auto lCampo = [pUsuarioModulo](int k) { return pUsuarioModulo->FieldByName(QLatin1String(kDireitos[k])); };
    try {
        // Everything refused first; then each profile, in name order, gives what it lists.
        for (pUsuarioModulo->First(); !pUsuarioModulo->Eof(); pUsuarioModulo->Next()) {
            pUsuarioModulo->Edit();
            for (int k = 0; k < 4; ++k)
                lCampo(k)->SetAsInteger(1);
            pUsuarioModulo->Post();
        }
        for (const QString &lPerfil : lSelecionados)
            for (const TDireito &d : FDataSetItem) {
                if (d.Nome != lPerfil)
                    continue;
                if (std::all_of(std::begin(d.Permissao), std::end(d.Permissao), [](int p) { return p == 1; }))
                    continue;
                for (pUsuarioModulo->First(); !pUsuarioModulo->Eof(); pUsuarioModulo->Next()) {
                    if (pUsuarioModulo->FieldByName(QStringLiteral("MODULO"))->AsString().compare(d.Modulo, Qt::CaseInsensitive) != 0)
                        continue;
                    bool lTudo = true;
                    for (int k = 0; k < 4; ++k)
                        lTudo = lTudo && lCampo(k)->AsInteger() == 0;
                    // An earlier profile's full allowance stays.
                    if (lTudo)
                        continue;
                    pUsuarioModulo->Edit();
                    for (int k = 0; k < 4; ++k)
                        lCampo(k)->SetAsInteger(d.Permissao[k]);
                    pUsuarioModulo->Post();
                }
            }
    } catch (...) {
        pUsuarioModulo->First();
        pUsuarioModulo->EnableControls();
        throw;
    }
    pUsuarioModulo->First();
    pUsuarioModulo->EnableControls();
}
