#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "TComponent.h"

class TAbsDataBase;
class TAbsMemDataSet;
class TRelatorio;
class TRelDocumento;

// The users' badges: one badge (ppRep_CartaoCodigo) or the sheet of every active
// user (ppRep_CartaoCodigoTodos, two columns of 105 x 55 mm, ten a page), fed
// from SYS_USUARIO with the employee's name, role and photo. Only hashes of the
// codes are stored, so the caller hands the clear codes in: CodigoValidacao for
// the single badge, CodigosValidacao by user ID for the sheet (a user without one
// gets no barcode). The layouts ship inside the program.
class TDMRel_UsuarioCartaoCodigo : public TComponent {
public:
    explicit TDMRel_UsuarioCartaoCodigo(TAbsDataBase *pBase = nullptr);
    ~TDMRel_UsuarioCartaoCodigo() override;

    qint32 Usuario() const { return FUsuario; }
    void SetUsuario(qint32 pValor) { FUsuario = pValor; }
    QString CodigoValidacao() const { return FCodigoValidacao; }
    void SetCodigoValidacao(const QString &pValor) { FCodigoValidacao = pValor; }
    std::map<int, QString> &CodigosValidacao() { return FCodigosValidacao; }

    // The preview ("Impressão de Crachá") through the report viewer; the module goes with it.
    void Gerar();
    void GerarTodos();
    // The badges laid out, for a file or a test.
    std::shared_ptr<TRelDocumento> Documento();
    std::shared_ptr<TRelDocumento> DocumentoTodos();
    // A PDF in pPasta; the file's path.
    QString GerarArquivoTodos(const QString &pPasta);

    TRelatorio *ppRep_CartaoCodigo() const { return FUnico.get(); }
    TRelatorio *ppRep_CartaoCodigoTodos() const { return FTodos.get(); }

    // Where a report goes to be previewed: the report viewer, installed at start by
    // the reports folder (it sits above this one). It takes the module with it.
    using TVisualizar = std::function<void(TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo)>;
    static TVisualizar &Visualizador();

private:
    void PreparaSQL();
    void PreparaSQLTodos();

    TAbsDataBase *FBase;
    qint32 FUsuario = 0;
    QString FCodigoValidacao;
    std::map<int, QString> FCodigosValidacao;
    std::unique_ptr<TAbsMemDataSet> FDados;
    std::unique_ptr<TRelatorio> FUnico;
    std::unique_ptr<TRelatorio> FTodos;
};
