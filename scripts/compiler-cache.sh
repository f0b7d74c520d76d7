# Sourced by the build scripts: compiles through ccache where it is installed, so that a build
# again from another copy of the sources compiles only what changed. compiler_cache holds the
# configure argument.
compiler_cache=()
if command -v ccache >/dev/null; then
  compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # The test programs include precompiled headers, which the cache takes only with these.
  export CCACHE_SLOPPINESS=pch_defines,time_macros
  # Paths below the sources are hashed relative to them: another clone hits the same entries.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
fi
