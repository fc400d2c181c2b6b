#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "TComponent.h"
#include "uTOtr_ApiUtilZelnar.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TDataSet;

// The vendor's ready-made permission profiles ("modulos/modulosporperfil"): each
// a named list of rights per module. The operator ticks some, and Importar
// writes them into the rows a permission screen is editing (never the database).
// An element of the document that is not a module with its four rights is
// skipped and listed, so one bad entry does not lose the whole list.
class TOtr_JSONPermissoes : public TComponent {
public:
    explicit TOtr_JSONPermissoes(TComponent *AOwner = nullptr);
    ~TOtr_JSONPermissoes() override;

    // Fetches and reads the profiles; false with Erro() when the service gave no document.
    bool ConectaJSON();
    // Reads a document's text (what ConectaJSON does with the service's answer).
    void CarregarTexto(const QString &pJsonStringData);
    // Applies the selected profiles to pUsuarioModulo's rows (MODULO and the four rights).
    void Importar(TDataSet *pUsuarioModulo);
    void LimpaSelecao();
    void AlternarSelecao();

    // Profiles, sorted by NOME, with SELECIONADO.
    TAbsMemDataSet *DataSet() const { return FDataSet.get(); }
    TAbsDtSrc *DataSource() const { return FDataSource.get(); }
    QString Erro() const { return FErro; }
    // The elements skipped while reading, one line each.
    QStringList Ignorados() const { return FIgnorados; }
    TOtr_ApiUtilZelnar &ZelnarUtilApi() { return FZelnarUtilApi; }

private:
    struct TDireito {
        QString Modulo;
        int Permissao[4];
        QString Nome;
    };
    QString FJsonStringData;
    TOtr_ApiUtilZelnar FZelnarUtilApi;
    std::unique_ptr<TAbsMemDataSet> FDataSet;
    std::unique_ptr<TAbsDtSrc> FDataSource;
    std::vector<TDireito> FDataSetItem;
    QString FErro;
    QStringList FIgnorados;
};
