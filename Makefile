# Quick start: `make run` builds and starts the game, `make test` builds and runs every test.
# `make install` (PREFIX, DESTDIR) and `make package` (a .deb) use a release build of the game
# alone, with the distribution's compiler flags where dpkg-buildflags gives them.
PRESET ?= dev
BUILD := build/$(PRESET)
RELEASE := build/release
PREFIX ?= /usr/local

.PHONY: run test build asan install package release clean

run:
	@tools/bootstrap run
	@[ -f $(BUILD)/build.ninja ] || cmake --preset $(PRESET)
	cmake --build $(BUILD) --target quillion
	$(BUILD)/app/quillion

# Configured every time, so that test tools installed since the last run are found.
build:
	@tools/bootstrap test
	cmake --preset $(PRESET)
	cmake --build $(BUILD)

# The preset's test settings (offscreen platform, sanitizer options, no run without tests).
test: build
	ctest --preset $(PRESET) -j$$(nproc)

asan:
	$(MAKE) test PRESET=asan

# Debian's flags with all its hardening (stack protector, fortified calls, full RELRO, bind now).
# They choose the optimisation (-O2): the release preset's own Release flags hold only -DNDEBUG.
# Without dpkg-buildflags the build optimises with -O2 alone.
FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1) 2>/dev/null

release:
	@tools/bootstrap run
	@[ -f $(RELEASE)/build.ninja ] || \
	  CXXFLAGS="$$($(call FLAGS,CPPFLAGS)) $$($(call FLAGS,CXXFLAGS) || echo -O2)" \
	  LDFLAGS="$$($(call FLAGS,LDFLAGS))" cmake --preset release
	cmake --build $(RELEASE)

install: release
	cmake --install $(RELEASE) --prefix $(PREFIX)

# The package names its maintainer: PACKAGER="Name <address>" (kept in the build's cache), and
# HOMEPAGE_URL, BUGTRACKER_URL and SCREENSHOT_URL where the game has them.
package: release
	@tools/bootstrap package
	cmake $(RELEASE) $(if $(PACKAGER),-DQUILLION_PACKAGER="$(PACKAGER)") \
	  $(foreach url,HOMEPAGE_URL BUGTRACKER_URL SCREENSHOT_URL,$(if $($(url)),-DQUILLION_$(url)="$($(url))"))
	cmake --build $(RELEASE)
	cd $(RELEASE) && cpack -G DEB

clean:
	rm -rf build
