#pragma once
#include "TEnumTraits.h"

// Enumerations of the general vocabulary: messages, screens, filters, users, logins,
// permissions, modules and installation.
// Ordinals are stored data: values are only ever appended, never reordered.

// Indexes the fixed texts of TExceptionErroInterno::CreateErroInterno.
ZELNAR_ENUM(TErroInternoMsg,
    ErrIntMsg_ViolacaoSingleton, ErrIntMsg_RecursoNaoDisponivel, ErrIntMsg_FalhaDeDefinicaoDeClasse);
ZELNAR_ENUM(TMensageTipo, MsgTp_Erro, MsgTp_Aviso, MsgTp_Sucesso);
// Yes/no switches do not share one order: each keeps its own, as stored.
ZELNAR_ENUM(TSimNao, tSim, tNao);
ZELNAR_ENUM(TSimNaoEnumerado, tNaoEnumerado, tSimEnumerado);
ZELNAR_ENUM(TAlinhamento, alnDireita, alnEsquerda, alnCentralizado);
ZELNAR_ENUM(TConfirmacaoMsg,
    CnfrmcMsgExcluir, CnfrmcMsgGravar, CnfrmcMsgGravarInclusao, CnfrmcMsgGravarEdicao,
    CnfrmcMsgCancelar, CnfrmcMsgCancelarInclusao, CnfrmcMsgCancelarEdicao, CnfrmcMsgCancelamento,
    CnfrmcMsgImprimir);
ZELNAR_ENUM(TFormShow, FSw_Normal, FSw_Modal, FSw_MdiChild);
ZELNAR_ENUM(TProgressOperacao, ProgressOp_Atualizar, ProgressOp_Show, ProgressOp_Hide);
ZELNAR_ENUM(TExportarRel,
    ExpRel_Pdf, ExpRel_Word, ExpRel_ExcelData, ExpRel_RTF, ExpRel_Html, ExpRel_BMP, ExpRel_Text,
    ExpRel_Excel);
ZELNAR_ENUM(TAbaTipo, TAbaTp_Geral, TAbaTp_Configuracoes, TAbaTp_Avancadas);
ZELNAR_ENUM(TNavegacao, TNav_Aba, TNav_Lista);
ZELNAR_ENUM(TSysTheme,
    TSysTheme_Padrao, TSysTheme_Avancado, TSysTheme_AlphaControls, TSysTheme_Dashboard2);
ZELNAR_ENUM(TTipoLayOut, TpLyt_Legado, TpLyt_Novo);
// Sunday first; the Saturday value keeps its accented spelling.
ZELNAR_ENUM(TDiaSemana,
    TDsm_Domingo, TDsm_Segunda, TDsm_Terca, TDsm_Quarta, TDsm_Quinta, TDsm_Sexta, TDsm_Sábado);
ZELNAR_ENUM(TTipoDigitacao, TpDg_Automatico, TpDg_Manual);
// The period search screens start with: sixty days, blank, thirty days, 180 days.
ZELNAR_ENUM(TDataPadrao, TSessenta, TEmBranco, TTrintaDias, TCentOitenta);
// Grid column configuration: shared file, not allowed, one file per user.
ZELNAR_ENUM(TConfiguraGrid, TSimConfiguraGrid, TNaoConfiguraGrid, TPorUsuarioConfiguraGrid);
// Text comparisons of the filter builders.
ZELNAR_ENUM(TStringFiltro, Contem, IgualA, IniciaCom, TerminaCom);
// Number comparisons of the filter builders.
ZELNAR_ENUM(TNumericoFiltro, Maior, MaiorOuIgual, Igual, MenorOuIgual, Menor, Diferente);
ZELNAR_ENUM(TConsultaOrdem, CnsOrdem_Descricao, CnsOrdem_ID);
ZELNAR_ENUM(TModuloConsulta, TMdCns_Simplificada, TMdCns_Avancada, TMdCns_Automatico);
ZELNAR_ENUM(TCategoriaCampos,
    TCtgrCmps_Produto, TCtgrCmps_PedVenda, TCtgrCmps_PedCompra, TCtgrCmps_CadCliente,
    TCtgrCmps_CadFornecedor, TCtgrCmps_CadTransportadora, TCtgrCmps_CadFuncionario);
ZELNAR_ENUM(TCampoAdicionalLargura, TOsCmpAdLrg_Pixel, TOsCmpAdLrg_Percentual);
ZELNAR_ENUM(TRecalculo, Rclcl_Nenhum, Rclcl_Arredondar, Rclcl_Truncar);
ZELNAR_ENUM(TPercentualTipo, PerTp_Normal, PerTp_BaseadoPrecoVenda);

// LgnBancoDados checks user and password against the database server itself;
// the table modes check them against the program's user table.
ZELNAR_ENUM(TLoginTipo,
    LgnBancoDados, LgnTabela, LgnTabelaAntiga, LgnTabelaVoder, LgnBancoDadosDireto);
ZELNAR_ENUM(TLoginTipoPass, TpPass_User, TpPassCodigo);
ZELNAR_ENUM(TUsuarioTipo, UsTp_Usuario, UsTp_Administrador);
ZELNAR_ENUM(TControleUsuario, TCtrlUsu_LoginSenha, TCtrlUsu_Codigo);
ZELNAR_ENUM(TSysPermicao, SysPerc_Sim, SysPerc_Nao, SysPerc_Login, SysPerc_NaoSeAplica);
ZELNAR_ENUM(TPermissaoTipo, TPrmssTp_Acesso, TPrmssTp_Novo, TPrmssTp_Editar, TPrmssTp_Excluir);
ZELNAR_ENUM(TTipoModulo, TpMdl_Sistema, TpMdl_AcessoTela, TpMdl_Funcao, TpMdl_Tablet, TpMdl_Kiosk);
ZELNAR_ENUM(TTipoModuloGrupo,
    TpMdlGrp_Cadastro, TpMdlGrp_Consulta, TpMdlGrp_Impresso, TpMdlGrp_Etiqueta, TpMdlGrp_Relatorio,
    TpMdlGrp_Configuracao, TpMdlGrp_Movimentacao, TpMdlGrp_Outro, TpMdlGrp_Categoria,
    TpMdlGrp_Manutencao);
ZELNAR_ENUM(TTipoModuloSubGrupo,
    TpMdlSbGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSbGrp_Financeiro, TpMdlSbGrp_Estoque,
    TpMdlSbGrp_Vendas, TpMdlSbGrp_Restaurante, TpMdlSbGrp_Medicamento, TpMdlSbGrp_Outro,
    TpMdlSbGrp_Basico, TpMdlSbGrp_RH, TpMdlSbGrp_Adicionais, TpMdlSbGrp_Empresa,
    TpMdlSbGrp_Funcionario, TpMdlSbGrp_Geral);
// One value per program or service of the product family. Only the ordinals
// matter to stored data: 0 is the server edition, 1 the point of sale, 4 this
// program; the other names are placeholders that keep their ordinals.
ZELNAR_ENUM(TTipoModuloSistemaTipo,
    TpMdlSistTipo_ZelnarServidor, TpMdlSistTipo_ZelnarPDV, TpMdlSistTipo_ZelnarUtil,
    TpMdlSistTipo_Sistema03, TpMdlSistTipo_Zelnar, TpMdlSistTipo_Sistema05, TpMdlSistTipo_Sistema06,
    TpMdlSistTipo_Servidor07, TpMdlSistTipo_Sistema08, TpMdlSistTipo_Sistema09,
    TpMdlSistTipo_Sistema10, TpMdlSistTipo_Sistema11, TpMdlSistTipo_Sistema12,
    TpMdlSistTipo_Sistema13, TpMdlSistTipo_Servidor14, TpMdlSistTipo_Sistema15,
    TpMdlSistTipo_Sistema16, TpMdlSistTipo_Sistema17, TpMdlSistTipo_Sistema18,
    TpMdlSistTipo_Sistema19, TpMdlSistTipo_Sistema20, TpMdlSistTipo_Sistema21,
    TpMdlSistTipo_Sistema22, TpMdlSistTipo_Sistema23, TpMdlSistTipo_Sistema24,
    TpMdlSistTipo_Sistema25, TpMdlSistTipo_Sistema26, TpMdlSistTipo_Sistema27,
    TpMdlSistTipo_Sistema28, TpMdlSistTipo_Sistema29, TpMdlSistTipo_Sistema30,
    TpMdlSistTipo_Sistema31, TpMdlSistTipo_Sistema32, TpMdlSistTipo_Sistema33,
    TpMdlSistTipo_Sistema34, TpMdlSistTipo_Sistema35, TpMdlSistTipo_Sistema36,
    TpMdlSistTipo_Sistema37, TpMdlSistTipo_Sistema38, TpMdlSistTipo_Sistema39,
    TpMdlSistTipo_Sistema40, TpMdlSistTipo_Sistema41, TpMdlSistTipo_Sistema42,
    TpMdlSistTipo_Sistema43, TpMdlSistTipo_Sistema44, TpMdlSistTipo_Sistema45,
    TpMdlSistTipo_Sistema46, TpMdlSistTipo_Sistema47, TpMdlSistTipo_Sistema48,
    TpMdlSistTipo_Sistema49, TpMdlSistTipo_Sistema50, TpMdlSistTipo_Sistema51,
    TpMdlSistTipo_Sistema52, TpMdlSistTipo_Sistema53, TpMdlSistTipo_Sistema54,
    TpMdlSistTipo_Sistema55, TpMdlSistTipo_Sistema56, TpMdlSistTipo_Sistema57,
    TpMdlSistTipo_Sistema58, TpMdlSistTipo_Sistema59, TpMdlSistTipo_Sistema60,
    TpMdlSistTipo_Sistema61, TpMdlSistTipo_Sistema62, TpMdlSistTipo_Sistema63,
    TpMdlSistTipo_Sistema64);
ZELNAR_ENUM(TTipoModuloPermissao,
    PrmssMdl_Acesso, PrmssMdl_Acesso_Novo_Editar_Excluir, PrmssMdl_Acesso_Novo_Editar,
    PrmssMdl_Acesso_Editar_Excluir, PrmssMdl_Acesso_Novo, PrmssMdl_Acesso_Editar,
    PrmssMdl_Acesso_Novo_Excluir);
ZELNAR_ENUM(TGeracaoSenha, GrcSnh_Nao, GrcSnh_Sequencial, GrcSnh_Aleatorio);
// The vendor's central database servers; with no server asked for, one of the
// first four is picked at random.
ZELNAR_ENUM(TDataBaseZelnar,
    TDbZl_Servidor1, TDbZl_Servidor2, TDbZl_Servidor3, TDbZl_Servidor4, TDbZl_Servidor2Interno,
    TDbZl_Local, TDbZl_Servidor1Interno, TDbZl_Backup, TDbZl_Dns);
ZELNAR_ENUM(TTipoReplicacao,
    TTpRep_Normal, TTpRep_Tablet, TTpRep_Web, TTpRep_Franquia, TTpRep_NovaReplicacao);
ZELNAR_ENUM(TLogSistemaTipo, LogSis_Generico, LogSis_PDVPAFNFCe);
