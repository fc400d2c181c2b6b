#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "TEnumTraits.h"
#include "Variant.h"
#include "enums/TUsuarioTipo.h"

// The process-wide context: current company and user, decimal places, touch
// switches, settings-file paths and the installation values of the start-up file.
// One instance, DadosGerais, lives from start-up to the end of the program; it is
// filled by its constructor, then by the start-up file, then by the login.

ZELNAR_ENUM(TVendedorTipo, VendTp_Interno, VendTp_Externo);

struct TEmpresaVO {
    qint32 Id = 0;
};

// The logged-in user as typed at login: kept in memory only, never written out.
struct TUsuarioVO {
    qint32 ID = 0;
    qint32 OldID = 0;
    QString Nome;
    QString Senha;
    QString Codigo;
    Variant Empresa;
    TUsuarioTipo Tipo = UsTp_Usuario;
    int TipoInt = 0;
    Variant Funcionario;
    int FuncionarioInt = 0;
    bool Vendedor = false;
    TVendedorTipo TipoVendedor = VendTp_Interno;
    int TipoVendedorInt = 0;
    Variant CoresID;
};

class TDadosGerais {
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" while DadosGerais exists.
    TDadosGerais();
    ~TDadosGerais();
    TDadosGerais(const TDadosGerais &) = delete;
    TDadosGerais &operator=(const TDadosGerais &) = delete;

    // Unit set-up and tear-down of the global instance; set-up after the fixed paths.
    static void INICIALIZAR();
    static void FINALIZAR();

    TEmpresaVO *Empresa() const { return FEmpresa.get(); }
    void SetEmpresa(const TEmpresaVO &pValue) { *FEmpresa = pValue; }
    qint32 EmpresaID() const { return FEmpresa->Id; }
    void SetEmpresaID(qint32 pValue) { FEmpresa->Id = pValue; }
    TUsuarioVO *UsuarioAtual() const { return FUsuarioAtual.get(); }

    qint16 GeralCasasDecimais() const { return FGeralCasasDecimais; }
    void SetGeralCasasDecimais(qint16 pValue) { FGeralCasasDecimais = pValue; }
    qint16 CasasDecimaisControleInterno() const { return FCasasDecimaisControleInterno; }
    void SetCasasDecimaisControleInterno(qint16 pValue) { FCasasDecimaisControleInterno = pValue; }

    bool SistemaTouch() const { return FSistemaTouch; }
    void SetSistemaTouch(bool pValue) { FSistemaTouch = pValue; }
    bool SistemaTouchNew() const { return FSistemaTouchNew; }
    // Only the point-of-sale program may turn the newer touch interface on; raises
    // EConvertError when the program's internal name holds no digits.
    void SetSistemaTouchNew(bool pValue);
    bool TecladoTouch() const { return FTecladoTouch; }
    void SetTecladoTouch(bool pValue) { FTecladoTouch = pValue; }
    bool SistemaTouchFontePadrao() const { return FSistemaTouchFontePadrao; }
    void SetSistemaTouchFontePadrao(bool pValue) { FSistemaTouchFontePadrao = pValue; }

    qint32 IndexBase() const { return FIndexBase; }
    void SetIndexBase(qint32 pValue) { FIndexBase = pValue; }
    QString PathTerminalIni() const { return FPathTerminalIni; }
    void SetPathTerminalIni(const QString &pValue) { FPathTerminalIni = pValue; }
    QString PathDadosPAFIni() const { return FPathDadosPAFIni; }
    void SetPathDadosPAFIni(const QString &pValue) { FPathDadosPAFIni = pValue; }

    bool SistemaMFE() const { return FSistemaMFE; }
    void SetSistemaMFE(bool pValue) { FSistemaMFE = pValue; }
    QString CertificadoPATH() const { return FCertificadoPATH; }
    void SetCertificadoPATH(const QString &pValue) { FCertificadoPATH = pValue; }
    // A secret: never logged or shown.
    QString CertificadoPASS() const { return FCertificadoPASS; }
    void SetCertificadoPASS(const QString &pValue) { FCertificadoPASS = pValue; }
    qint32 LoginTipoIni() const { return FLoginTipoIni; }
    void SetLoginTipoIni(qint32 pValue) { FLoginTipoIni = pValue; }
    bool HomologacaoPix() const { return FHomologacaoPix; }
    void SetHomologacaoPix(bool pValue) { FHomologacaoPix = pValue; }
    bool HomologacaoBoleto() const { return FHomologacaoBoleto; }
    void SetHomologacaoBoleto(bool pValue) { FHomologacaoBoleto = pValue; }
    bool HomologacaoAPIUtil() const { return FHomologacaoAPIUtil; }
    void SetHomologacaoAPIUtil(bool pValue) { FHomologacaoAPIUtil = pValue; }
    bool GeraLogBoleto() const { return FGeraLogBoleto; }
    void SetGeraLogBoleto(bool pValue) { FGeraLogBoleto = pValue; }
    qint16 CasasDecimaisIPI() const { return FCasasDecimaisIPI; }
    void SetCasasDecimaisIPI(qint16 pValue) { FCasasDecimaisIPI = pValue; }
    QString DataBaseIniAlias() const { return FDataBaseIniAlias; }
    void SetDataBaseIniAlias(const QString &pValue) { FDataBaseIniAlias = pValue; }
    bool HomologacaoOnly() const { return FHomologacaoOnly; }
    void SetHomologacaoOnly(bool pValue) { FHomologacaoOnly = pValue; }
    qint32 HomologacaoTEFZelnar() const { return FHomologacaoTEFZelnar; }
    void SetHomologacaoTEFZelnar(qint32 pValue) { FHomologacaoTEFZelnar = pValue; }
    qint32 ConfiguracaoOriginalIniEmpresa() const { return FConfiguracaoOriginalIniEmpresa; }
    void SetConfiguracaoOriginalIniEmpresa(qint32 pValue) { FConfiguracaoOriginalIniEmpresa = pValue; }

private:
    std::unique_ptr<TEmpresaVO> FEmpresa;
    std::unique_ptr<TUsuarioVO> FUsuarioAtual;
    qint16 FGeralCasasDecimais = 2;
    qint16 FCasasDecimaisControleInterno = 0;
    bool FSistemaTouch = false;
    bool FSistemaTouchNew = false;
    bool FTecladoTouch = false;
    bool FSistemaTouchFontePadrao = false;
    qint32 FIndexBase = 0;
    QString FPathTerminalIni;
    QString FPathDadosPAFIni;
    bool FSistemaMFE = false;
    QString FCertificadoPATH;
    QString FCertificadoPASS;
    qint32 FLoginTipoIni = 0;
    bool FHomologacaoPix = false;
    bool FHomologacaoBoleto = false;
    bool FHomologacaoAPIUtil = false;
    bool FGeraLogBoleto = false;
    qint16 FCasasDecimaisIPI = 0;
    QString FDataBaseIniAlias;
    bool FHomologacaoOnly = false;
    qint32 FHomologacaoTEFZelnar = 0;
    qint32 FConfiguracaoOriginalIniEmpresa = 0;
};

// The global instance; null before INICIALIZAR and after FINALIZAR.
extern TDadosGerais *DadosGerais;

// The decimal places of money of the running system (GeralCasasDecimais); 2 before the
// start-up has filled DadosGerais.
int CasasDecimaisGerais();
